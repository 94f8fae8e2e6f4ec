// Draws UiText runs with signed-distance glyphs from DejaVu Sans, cached in one texture as they are met.
#include "platform/backends/sdl/GlTextRenderer.h"

#include "platform/backends/sdl/GlShaderSources.h"
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <vector>

namespace Platform::Sdl {

GlTextRenderer::GlTextRenderer(const GlFunctions& gl, DiagnosticSink log)
    : _gl(gl), _log(std::move(log)), _program(gl) {}

// The handles stay 0 if Initialise never got as far as creating them. The GL context must still be
// current here.
GlTextRenderer::~GlTextRenderer() {
  if (_atlas) _gl.DeleteTextures(1, &_atlas);
  if (_vertexBuffer) _gl.DeleteBuffers(1, &_vertexBuffer);
  if (_vertexArray) _gl.DeleteVertexArrays(1, &_vertexArray);
}

// Loads the fonts first, then the shader, then the GL objects, so a failure at either early step
// returns with no atlas or buffers made. One usable weight is enough to go on.
bool GlTextRenderer::Initialise(const std::string& regularPath, const std::string& boldPath) {
  const std::string regular = regularPath.empty() ? Font::FindSystemFont(false) : regularPath;
  const std::string bold = boldPath.empty() ? Font::FindSystemFont(true) : boldPath;
  std::string error;
  if (!regular.empty()) _regular = Font::Load(regular, &error);
  if (!bold.empty()) _bold = Font::Load(bold, &error);
  if (!IsAvailable()) {
    std::string looked;
    for (const std::string& path : Font::SearchPaths(false)) looked += (looked.empty() ? "" : ", ") + path;
    Report(_log, "text: no usable DejaVu Sans font (" + (error.empty() ? "looked in " + looked : error) +
                     "); install fonts-dejavu-core. Text will not be drawn.");
    return false;
  }
  if (!_program.Build(GlShaderSources::TextVertex, GlShaderSources::TextFragment, &error)) {
    Report(_log, "text: shader failed: " + error);
    // Dropping both fonts makes IsAvailable false and FontFor null, which is what turns every
    // later Draw into an early return.
    _regular.reset();
    _bold.reset();
    return false;
  }

  _gl.GenTextures(1, &_atlas);
  _gl.BindTexture(GL_TEXTURE_2D, _atlas);
  // Zero is the far-outside end of the distance range, so texels no glyph has filled stay below
  // every edge threshold.
  std::vector<std::uint8_t> blank(static_cast<size_t>(AtlasSize) * AtlasSize, 0);
  _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSize, AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  // The atlas has only level 0; GL's default minifying filter expects mipmaps and would leave the
  // texture incomplete.
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  _gl.GenVertexArrays(1, &_vertexArray);
  _gl.GenBuffers(1, &_vertexBuffer);
  _gl.BindVertexArray(_vertexArray);
  _gl.BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  _gl.EnableVertexAttribArray(0);
  // Each vertex is x, y, u, v. The pointer call records the buffer bound at that moment, so the
  // buffer has to be bound first; Draw later refills the same buffer and this layout still holds.
  _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  _gl.EnableVertexAttribArray(1);
  _gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
  _gl.BindVertexArray(0);
  return true;
}

const Font* GlTextRenderer::FontFor(bool bold) const {
  if (bold && _bold) return _bold.get();
  return _regular ? _regular.get() : _bold.get();
}

const GlTextRenderer::Glyph& GlTextRenderer::GlyphFor(const Font& font, bool bold, char32_t codepoint) {
  const auto key = std::make_pair(bold, codepoint);
  if (const auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
  // The entry goes in before anything can fail, so a blank character, or one that found no room,
  // stays cached as empty and is not rasterised again. References into a std::map survive later
  // insertions.
  Glyph& glyph = _glyphs[key];
  const GlyphBitmap bitmap = font.RenderSdf(codepoint, BaseSize, Padding);
  if (bitmap.width == 0 || bitmap.height == 0) return glyph;

  // Shelf packing: glyphs go left to right, a new shelf starts below the tallest one so far.
  if (_shelfCursor.x + bitmap.width + 1 > AtlasSize) {
    // With the cursor at x 1000, a glyph 30 wide needs 1031 texels and moves to a new shelf at x
    // 1. The one-texel gaps keep linear filtering from picking up a neighbour.
    _shelfCursor = {1, _shelfCursor.y + _shelfHeight + 1};
    _shelfHeight = 0;
  }
  // Tested after the wrap, as that may have moved the cursor down. Only this glyph is refused: a
  // shorter one may still fit later.
  if (_shelfCursor.y + bitmap.height + 1 > AtlasSize) {
    if (!_reportedFull) Report(_log, "text: glyph cache is full; new characters will be left out");
    _reportedFull = true;
    return glyph;
  }
  _gl.BindTexture(GL_TEXTURE_2D, _atlas);
  // Rows are one byte per texel with no padding; under GL's default alignment of 4, a 37-wide
  // bitmap would be read as 40-byte rows.
  _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  _gl.TexSubImage2D(GL_TEXTURE_2D, 0, _shelfCursor.x, _shelfCursor.y, bitmap.width, bitmap.height, GL_RED,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
  glyph.empty = false;
  glyph.offset = {bitmap.offsetX, bitmap.offsetY};
  glyph.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  glyph.uvMin = glm::vec2(_shelfCursor) / static_cast<float>(AtlasSize);
  glyph.uvMax = (glm::vec2(_shelfCursor) + glyph.size) / static_cast<float>(AtlasSize);
  _shelfCursor.x += bitmap.width + 1;
  _shelfHeight = std::max(_shelfHeight, bitmap.height);
  return glyph;
}

GlTextRenderer::Box GlTextRenderer::Draw(const UiText& text, const glm::mat4& referenceToClip) {
  Box box;
  const Font* font = FontFor(text.bold);
  if (!font || text.text.empty() || text.size <= 0.0f) return box;
  // Keyed by the font really used, not the weight asked for, so when one weight stands in for the
  // other both share the same cached glyphs.
  const bool bold = font == _bold.get();
  const ArrangedText arranged = TextLayout::Arrange(*font, text);
  // Text of size 24 gives 0.5: each base-size pixel covers half a reference pixel.
  const float scale = arranged.size / BaseSize;

  std::vector<float> vertices;
  vertices.reserve(arranged.glyphs.size() * 24);
  for (const PlacedGlyph& placed : arranged.glyphs) {
    const Glyph& glyph = GlyphFor(*font, bold, placed.codepoint);
    if (glyph.empty) continue;
    const glm::vec2 p0 = placed.pen + glyph.offset * scale;
    const glm::vec2 p1 = p0 + glyph.size * scale;
    box.lo = glm::min(box.lo, p0);
    box.hi = glm::max(box.hi, p1);
    const float quad[6][4] = {{p0.x, p0.y, glyph.uvMin.x, glyph.uvMin.y}, {p1.x, p0.y, glyph.uvMax.x, glyph.uvMin.y},
                              {p1.x, p1.y, glyph.uvMax.x, glyph.uvMax.y}, {p0.x, p0.y, glyph.uvMin.x, glyph.uvMin.y},
                              {p1.x, p1.y, glyph.uvMax.x, glyph.uvMax.y}, {p0.x, p1.y, glyph.uvMin.x, glyph.uvMax.y}};
    for (const auto& v : quad) vertices.insert(vertices.end(), v, v + 4);
  }
  if (vertices.empty()) return box;

  _program.Use();
  _program.Set("uReferenceToClip", referenceToClip);
  _program.Set("uAtlas", 0);
  // GlyphFor binds the atlas on whichever unit is active, so it is bound again on unit 0, where
  // uAtlas reads.
  _gl.ActiveTexture(GL_TEXTURE0);
  _gl.BindTexture(GL_TEXTURE_2D, _atlas);
  _gl.BindVertexArray(_vertexArray);
  _gl.BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
  const auto count = static_cast<GLsizei>(vertices.size() / 4);

  const float edge = static_cast<float>(Font::OnEdge) / 255.0f;
  const float perBasePixel = Font::DistanceScale(Padding) / 255.0f;
  // The outline is converted to base-size pixels: width 2 at scale 0.5 becomes 4. The cap of 6.5
  // stays inside the 8-pixel ramp even after the shadow grows by one more.
  const float outlineBase = std::clamp(text.outlineWidth / scale, 0.0f, static_cast<float>(Padding) - 1.5f);
  // Field values fall going outwards, so a wider outline means a lower threshold.
  const float outlineEdge = edge - outlineBase * perBasePixel;

  if (text.shadow) {
    // A soft shadow a little below and grown out a little, which lifts text off busy backgrounds.
    const glm::vec4 shadow{0.0f, 0.0f, 0.0f, 0.35f * text.colour.w};
    // Five percent of the size, but at least 1.5: size 48 drops 2.4, size 24 drops 1.5.
    const glm::vec2 drop{0.0f, std::max(arranged.size * 0.05f, 1.5f)};
    // The drop is never negative, so only the far corner has to move.
    box.hi += drop;
    _program.Set("uOffset", drop);
    _program.Set("uColour", shadow);
    // Fill and outline share one colour and one threshold, making the shadow a single silhouette.
    _program.Set("uOutlineColour", shadow);
    _program.Set("uEdge", outlineEdge - perBasePixel);
    _program.Set("uOutlineEdge", outlineEdge - perBasePixel);
    _program.Set("uSoftness", perBasePixel * 1.5f);
    _gl.DrawArrays(GL_TRIANGLES, 0, count);
  }
  // Uniforms keep their values between draws, so each one the shadow pass changed is set again
  // here.
  _program.Set("uOffset", glm::vec2(0.0f));
  _program.Set("uColour", text.colour);
  // Without an outline the ring takes the fill colour, so the edge blends into nothing but itself.
  _program.Set("uOutlineColour", outlineBase > 0.0f ? text.outlineColour : text.colour);
  _program.Set("uEdge", edge);
  _program.Set("uOutlineEdge", outlineEdge);
  _program.Set("uSoftness", 0.0f);
  _gl.DrawArrays(GL_TRIANGLES, 0, count);
  _gl.BindVertexArray(0);
  return box;
}

}  // namespace Platform::Sdl
