// The browser side of BrowserStorage: a folder of the virtual file system kept in IndexedDB.
mergeInto(LibraryManager.library, {
  // The folder is mounted and filled from IndexedDB; `loaded(self, ok)` runs once that is done.
  platform_browser_storage_mount__deps: ['$FS', '$IDBFS'],
  platform_browser_storage_mount: function (folder, self, loaded) {
    var path = UTF8ToString(folder);
    var state = { path: path, busy: false, again: false, saves: 0, failures: 0, loaded: false };
    Module['browserStorage'] = state;
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function (error) {
      if (error) console.warn('storage: cannot read the saved data (' + error + '); starting afresh');
      state.loaded = true;
      {{{ makeDynCall('vii', 'loaded') }}}(self, error ? 0 : 1);
    });
  },

  // Copies the folder to IndexedDB. Saves never overlap: one asked for while another runs follows it.
  platform_browser_storage_persist__deps: ['$FS'],
  platform_browser_storage_persist: function () {
    var state = Module['browserStorage'];
    if (!state || !state.loaded) return;
    if (state.busy) {
      state.again = true;
      return;
    }
    state.busy = true;
    FS.syncfs(false, function (error) {
      state.busy = false;
      if (error) {
        state.failures++;
        console.warn('storage: cannot save to the browser (' + error + ')');
      } else {
        state.saves++;
      }
      if (state.again) {
        state.again = false;
        _platform_browser_storage_persist();
      }
    });
  },
});
