// The browser side of BrowserGraphics.
mergeInto(LibraryManager.library, {
  // A context of its own, dropped at once: browsers allow only a few at a time.
  platform_browser_renderer_name__deps: ['$stringToNewUTF8'],
  platform_browser_renderer_name: function () {
    var gl = document.createElement('canvas').getContext('webgl2');
    if (!gl) return 0;
    var debug = gl.getExtension('WEBGL_debug_renderer_info');
    var name = String(gl.getParameter(debug ? debug.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || '');
    var lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return stringToNewUTF8(name);
  },

  // Emscripten's EGL hands these attributes to the canvas's getContext when SDL makes its context.
  platform_browser_preserve_drawing_buffer__deps: ['$EGL'],
  platform_browser_preserve_drawing_buffer: function () {
    EGL.contextAttributes.preserveDrawingBuffer = true;
  },

  // Whether the safe area may have changed since the last call (true the first time). The page's
  // #safe-area element fills the screen inside its padding, so its content box changes with the insets;
  // a rotation or a new screen changes them without a resize of the window.
  platform_browser_safe_area_changed: function () {
    var element = document.getElementById('safe-area');
    if (!element || typeof ResizeObserver === 'undefined') return 0;
    if (!Module['safeAreaWatch']) {
      var watch = { changed: true };
      new ResizeObserver(function () { watch.changed = true; }).observe(element);
      Module['safeAreaWatch'] = watch;
    }
    var changed = Module['safeAreaWatch'].changed;
    Module['safeAreaWatch'].changed = false;
    return changed ? 1 : 0;
  },

  // The page's #safe-area element is padded by the env(safe-area-inset-*) values; without it, none.
  platform_browser_safe_area: function (insets) {
    var element = document.getElementById('safe-area');
    if (!element) return;
    var style = getComputedStyle(element);
    var sides = ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'];
    for (var i = 0; i < 4; ++i) HEAPF32[(insets >> 2) + i] = parseFloat(style[sides[i]]) || 0;
  },
});
