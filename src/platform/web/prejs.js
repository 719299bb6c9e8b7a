// Runs inside the game's module (--pre-js), where the game's files are: the
// player's saved files in the browser's storage, and the game's font as a
// web font. page.js calls Module.plumbixPrepare() once the data package is
// in place and before the game starts.

// The run directory inside the module: the data package puts the game's
// files here, and the game runs in it (web_main.cpp).
Module['plumbixRunDir'] = '/game';

// The files the game writes and keeps between runs (settings.dat, and any
// other the game passes to KeepSavedFile) live in one IndexedDB object
// store, one record per file name holding the file's bytes. A tab is closed
// without the game being asked to end, so each file is copied there as soon
// as the game has written it; on the next visit every record is put back
// into the run directory before the game starts.
//
// A store that cannot be read is treated like a damaged file: the game
// starts without what it could not read and one line on the console names
// the store. A store that cannot be opened is left as it is (the game does
// not write over what it could not read) and nothing is kept this visit.
Module['plumbixStore'] = (function() {
  var NAME = 'plumbix';
  var FILES = 'files';
  var db = null;
  var writes = Promise.resolve();

  function complain(what) {
    err('plumbix: browser storage "' + NAME + '": ' + what);
  }

  function open() {
    return new Promise(function(resolve) {
      var request;
      try {
        request = indexedDB.open(NAME, 1);
      } catch (e) {
        complain('cannot be opened (' + e + '); progress is not kept in this visit');
        resolve(null);
        return;
      }
      request.onupgradeneeded = function() {
        request.result.createObjectStore(FILES);
      };
      request.onsuccess = function() {
        var opened = request.result;
        if (!opened.objectStoreNames.contains(FILES)) {
          opened.close();
          complain('holds no "' + FILES + '" store; progress is not kept in this visit');
          resolve(null);
          return;
        }
        // Another tab deletes the store or opens it with a newer version of
        // the game: this tab lets go and keeps nothing more.
        opened.onversionchange = function() {
          opened.close();
          if (db === opened) db = null;
          complain('was taken over by another tab; progress is no longer kept in this one');
        };
        resolve(opened);
      };
      request.onerror = function(event) {
        complain('cannot be opened (' + (request.error && request.error.name) + '); progress is not kept in this visit');
        if (event.preventDefault) event.preventDefault();
        resolve(null);
      };
      request.onblocked = function() {
        complain('is held by another tab; progress is not kept in this visit');
        resolve(null);
      };
    });
  }

  // A record name is one plain file name of the run directory.
  function plainName(name) {
    return typeof name == 'string' && name.length > 0 && name.indexOf('/') < 0 && name !== '.' && name !== '..';
  }

  function bytesOf(value) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    return null;
  }

  function readAll() {
    return new Promise(function(resolve) {
      var records = [];
      try {
        var cursor = db.transaction(FILES, 'readonly').objectStore(FILES).openCursor();
        cursor.onsuccess = function() {
          var at = cursor.result;
          if (!at) {
            resolve(records);
            return;
          }
          records.push({name: at.key, value: at.value});
          at.continue();
        };
        cursor.onerror = function(event) {
          complain('cannot be read (' + (cursor.error && cursor.error.name) + '); the game starts without it');
          if (event.preventDefault) event.preventDefault();
          resolve([]);
        };
      } catch (e) {
        complain('cannot be read (' + e + '); the game starts without it');
        resolve([]);
      }
    });
  }

  function put(name, bytes) {
    return new Promise(function(resolve) {
      try {
        var tx = db.transaction(FILES, 'readwrite');
        tx.objectStore(FILES).put(bytes, name);
        // Committed now rather than when this task ends: the tab may be
        // closing.
        if (tx.commit) tx.commit();
        tx.oncomplete = function() {
          resolve();
        };
        tx.onerror = tx.onabort = function(event) {
          complain('"' + name + '" could not be kept (' + (tx.error && tx.error.name) + ')');
          if (event && event.preventDefault) event.preventDefault();
          resolve();
        };
      } catch (e) {
        complain('"' + name + '" could not be kept (' + e + ')');
        resolve();
      }
    });
  }

  return {
    // Puts every kept file back into the run directory.
    restore: function() {
      if (typeof indexedDB == 'undefined') {
        complain('is not available in this browser; progress is not kept in this visit');
        return Promise.resolve();
      }
      return open().then(function(opened) {
        db = opened;
        if (!db) return;
        return readAll().then(function(records) {
          var dir = Module['plumbixRunDir'];
          FS.mkdirTree(dir);
          records.forEach(function(record) {
            var bytes = bytesOf(record.value);
            if (!plainName(record.name) || !bytes) {
              complain('"' + record.name + '" is damaged; the game starts without it');
              return;
            }
            FS.writeFile(dir + '/' + record.name, bytes);
          });
        });
      });
    },

    // Copies one file the game has just written into the store. The write
    // starts at once, inside the caller's task: a tab being closed runs no
    // further task. IndexedDB carries out writes to one store in the order
    // they were started, so the last one written is the one kept.
    keep: function(path) {
      if (!db) return;
      var bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        return;
      }
      var name = path.substring(path.lastIndexOf('/') + 1);
      var written = put(name, bytes);
      writes = writes.then(function() {
        return written;
      });
    },

    // Resolves once every file handed to keep() so far is in the store.
    written: function() {
      return writes;
    },
  };
})();

// The game's font as a web font, with the measures SDL_ttf takes from the
// font's own tables (unitsPerEm from "head"; ascender, descender and line
// gap from "hhea"), so that TTF_OpenFont (sdl_web.js) lays text out as
// SDL_ttf does. A file that is not a TrueType font gives no face: the game
// then fails to open its font, as it does with SDL_ttf.
Module['plumbixFontFaces'] = {};

Module['plumbixFontMetrics'] = function(bytes) {
  try {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var tables = view.getUint16(4);
    var head = -1, hhea = -1;
    for (var i = 0; i < tables; i++) {
      var entry = 12 + 16 * i;
      var tag = String.fromCharCode(view.getUint8(entry), view.getUint8(entry + 1), view.getUint8(entry + 2),
                                    view.getUint8(entry + 3));
      if (tag === 'head') head = view.getUint32(entry + 8);
      if (tag === 'hhea') hhea = view.getUint32(entry + 8);
    }
    if (head < 0 || hhea < 0) return null;
    var unitsPerEm = view.getUint16(head + 18);
    if (!unitsPerEm) return null;
    return {
      unitsPerEm: unitsPerEm,
      ascender: view.getInt16(hhea + 4),
      descender: view.getInt16(hhea + 6),
      lineGap: view.getInt16(hhea + 8),
    };
  } catch (e) {
    return null;  // shorter than its own table directory says
  }
};

// Registers the font file at `path` (absolute, in the module's files) and
// resolves once the browser can draw with it.
Module['plumbixLoadFont'] = function(path) {
  var bytes;
  try {
    bytes = FS.readFile(path);
  } catch (e) {
    return Promise.resolve();  // no font: TTF_OpenFont fails as it should
  }
  var metrics = Module['plumbixFontMetrics'](bytes);
  if (!metrics) return Promise.resolve();
  metrics.family = 'plumbix-font-' + Object.keys(Module['plumbixFontFaces']).length;
  var face = new FontFace(metrics.family, bytes);
  return face.load().then(function(loaded) {
    document.fonts.add(loaded);
    Module['plumbixFontFaces'][path] = metrics;
  }, function(e) {
    err('plumbix: ' + path + ' cannot be used as a font (' + e + ')');
  });
};

// What TTF_OpenFont asks: the face registered for `path`, if any.
Module['plumbixFontFace'] = function(path) {
  return Module['plumbixFontFaces'][path] || null;
};

// Everything the game needs in place before it starts.
Module['plumbixPrepare'] = function() {
  var dir = Module['plumbixRunDir'];
  return Promise.all([Module['plumbixStore'].restore(), Module['plumbixLoadFont'](dir + '/font.ttf')]);
};
