// The page's first script, a file of its own so that a site whose
// Content-Security-Policy allows only its own scripts (script-src 'self',
// with 'wasm-unsafe-eval' for the game's wasm) runs it: nothing here or in
// the scripts it starts needs eval.
//
// The game's files are asked for at once, with fetch(), on every visit:
// page.js, plumbix.js, the wasm (compiled as it arrives), the data and the
// pictures with words of the language the page speaks (none for English). On a
// later visit the service worker (sw.js) answers from its cache. On the
// first there is no worker yet, and the page does not wait for one: the
// files come straight from the network, the page keeps their bytes, and
// once the game is up page.js registers the worker and, when it is active,
// hands it those bytes; the worker keeps the ones that are its own
// version's byte for byte. So each file is fetched from the server once,
// and the worker's cache holds the very bytes the page ran. (This file
// itself comes inside sw.js, as index.html does.)
//
// The two scripts run from the bytes fetched, as script elements of a
// blob: URL each. A policy that allows no blob: scripts gets plain
// <script src> elements instead, which fetch the scripts themselves; the
// worker later takes those from the browser's HTTP cache where the server
// lets it keep them.
(function() {
  // ---- The page's words, in the player's language -------------------------

  // The translations of the page's own words from po/, put here by the
  // build (tools/pagewords): {languages: [...], words: {LANGUAGE: {English: word}}}.
  var PAGE_WORDS = {languages: [], words: {}};  // @PAGE_WORDS@
  // The language the player chose on the cover ("en" for English); without
  // one, the browser's.
  var LANGUAGE_KEY = 'plumbix-language';

  // A language of po/ for a browser's tag ("pt-BR" gives pt_BR, "fr-CA" fr);
  // '' for English, null for one the page does not have.
  function languageOf(tag) {
    var name = String(tag || '').replace('-', '_');
    var primary = name.split('_')[0].toLowerCase();
    if (primary === 'en') return '';
    var languages = PAGE_WORDS.languages;
    for (var i = 0; i < languages.length; i++) {
      if (languages[i].toLowerCase() === name.toLowerCase()) return languages[i];
    }
    return languages.indexOf(primary) >= 0 ? primary : null;
  }
  function storedChoice() {
    try { return localStorage.getItem(LANGUAGE_KEY); } catch (e) { return null; }
  }
  function startLanguage() {
    var chosen = storedChoice();
    if (chosen === 'en') return '';
    if (chosen && PAGE_WORDS.languages.indexOf(chosen) >= 0) return chosen;
    var asked = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    for (var i = 0; i < asked.length; i++) {
      var found = languageOf(asked[i]);
      if (found !== null) return found;
    }
    return '';
  }

  // The words of index.html, by element: English as the page holds them.
  // (Each is marked for the template, as page.js's are.)
  var PAGE_TEXT = {
    'cover-text': N_('Loading Plumbix…'),
    'save-progress': N_('Save progress to a file'),
    'load-progress': N_('Load progress from a file'),
    'daily': N_("Today's puzzle"),
    'timer-words': N_('Show the time while playing'),
    'language-words': N_('Language'),
    'back': N_('Back'),
    'undo': N_('Undo'),
    'restart': N_('Restart'),
    'give-hint': N_('Hint'),
    'levels': N_('Levels'),
    'share': N_('Share'),
  };
  function N_(english) { return english; }

  var words = window.plumbixWords = {
    // The languages of po/, and the one in use ('' for English).
    languages: PAGE_WORDS.languages,
    language: startLanguage(),
    // The page's word in the language in use; English where it has none.
    tr: function(english) {
      var table = PAGE_WORDS.words[words.language];
      return (table && table[english]) || english;
    },
    // A language's own name, as its translators wrote it ("Deutsch").
    name: function(language) {
      if (!language) return 'English';
      var table = PAGE_WORDS.words[language];
      // TRANSLATORS: the name of your language in your language ("Deutsch", "Français"): the page lists it among the languages to choose from.
      return (table && table[N_('English')]) || language;
    },
    // Takes the player's choice ('' for English) and keeps it for the
    // next visit; the page's words change at once, the game's as it starts.
    choose: function(language) {
      words.language = PAGE_WORDS.languages.indexOf(language) >= 0 ? language : '';
      try { localStorage.setItem(LANGUAGE_KEY, words.language || 'en'); } catch (e) {}
      words.translatePage();
    },
    translatePage: function() {
      document.documentElement.lang = (words.language || 'en').replace('_', '-');
      Object.keys(PAGE_TEXT).forEach(function(id) {
        var element = document.getElementById(id);
        if (!element) return;
        var shown = words.tr(PAGE_TEXT[id]);
        // The cover's first line is the loader's until the game takes it.
        if (id === 'cover-text' && element.getAttribute('data-shown') === 'game') return;
        element.textContent = shown;
        if (element.hasAttribute('aria-label')) element.setAttribute('aria-label', shown);
      });
    },
  };
  words.translatePage();

  var workers = navigator.serviceWorker;
  var firstVisit = Boolean(workers && !workers.controller);
  window.plumbixFirstVisit = firstVisit;
  var linked = false;
  var load = window.plumbixLoad = {
    // file -> {bytes, type}: what a first visit fetched, for the worker.
    fetched: {},
    // The data package's bytes, there before plumbix.js runs (page.js
    // hands them to the module instead of its own request).
    data: null,
    // The compiled wasm (page.js instantiates it for the module).
    wasm: null,
    // How the scripts ran: 'blob' from the bytes fetched, 'src' from their
    // files (a policy without blob: scripts).
    scripts: null,
    // The icons and the manifest. A first visit adds them once its worker
    // keeps every file, so that they pass through the worker from its
    // cache instead of being fetched a second time.
    addLinks: function() {
      if (linked) return;
      linked = true;
      [['icon', 'icon.png'], ['apple-touch-icon', 'icon-192.png'], ['manifest', 'manifest.webmanifest']].forEach(function(l) {
        var link = document.createElement('link');
        link.rel = l[0];
        link.href = l[1];
        document.head.appendChild(link);
      });
    },
  };

  function failed(e) {
    document.getElementById('cover').className = '';
    document.getElementById('cover-text').textContent = words.tr('Plumbix could not be loaded: ') + e;
  }
  function get(file) {
    return fetch(file).then(function(response) {
      if (!response.ok) throw new Error(file + ': ' + response.status + ' ' + response.statusText);
      return response;
    });
  }
  function bytes(file, response) {
    return response.arrayBuffer().then(function(buffer) {
      if (firstVisit) load.fetched[file] = {bytes: buffer, type: response.headers.get('content-type')};
      return buffer;
    });
  }
  // A script element for `src`, in the page's global scope; resolves once
  // it has run.
  function runScript(src, name) {
    return new Promise(function(resolve, reject) {
      var script = document.createElement('script');
      script.src = src;
      script.onload = function() { resolve(); };
      script.onerror = function() { reject(new Error(name + ' did not run')); };
      document.body.appendChild(script);
    });
  }
  // A script from the very bytes fetched (its sourceURL names it in the
  // browser's tools).
  function runBytes(file) {
    return function(buffer) {
      var url = URL.createObjectURL(new Blob([buffer, '\n//# sourceURL=' + file], {type: 'text/javascript'}));
      return runScript(url, file).then(function() {
        URL.revokeObjectURL(url);
      });
    };
  }
  // Whether the site's policy lets a blob: script run: a script of one
  // statement tried before the game's.
  function blobScriptsRun() {
    var url = URL.createObjectURL(new Blob(['window.plumbixBlobRan = true;'], {type: 'text/javascript'}));
    return runScript(url, 'blob:').then(function() {
      return window.plumbixBlobRan === true;
    }, function() {
      return false;
    }).then(function(runs) {
      URL.revokeObjectURL(url);
      return runs;
    });
  }

  // A first visit's worker is registered once the game is up (page.js),
  // so that its install does not take the processor from the start.
  if (!firstVisit) load.addLinks();

  var wasmCopy = null;
  load.wasm = get('plumbix.wasm').then(function(response) {
    var copy = wasmCopy = firstVisit ? bytes('plumbix.wasm', response.clone()) : null;
    return WebAssembly.compileStreaming(response).catch(function() {
      // A server that does not say application/wasm.
      return (copy || get('plumbix.wasm').then(function(r) { return r.arrayBuffer(); })).then(function(buffer) {
        return WebAssembly.compile(buffer);
      });
    });
  });
  load.wasm.catch(failed);
  var data = get('plumbix.data').then(function(response) { return bytes('plumbix.data', response); });

  // Each language's pictures with words are a file of their own
  // (pictures-LANG.bin, tools/pagepictures), which the data package does
  // not carry; English has none. The file of the language the page starts
  // in is asked for at once, beside the data, and another's when the player
  // chooses it on the cover (page.js). Each resolves to the file's bytes,
  // or to the Error that kept them (the game then shows the English
  // pictures); none is asked for twice.
  var pictures = {};
  load.pictures = function(language) {
    if (!language) return Promise.resolve(null);
    if (!pictures[language]) {
      var file = 'pictures-' + language + '.bin';
      pictures[language] = get(file).then(function(response) {
        return bytes(file, response);
      }).catch(function(e) {
        return e instanceof Error ? e : new Error(String(e));
      });
    }
    return pictures[language];
  };
  var startPictures = load.pictures(words.language);
  // page.js sets up the module before plumbix.js runs, and the module
  // takes the data as soon as it runs.
  var scripts = blobScriptsRun().then(function(fromBytes) {
    load.scripts = fromBytes ? 'blob' : 'src';
    if (!fromBytes) {
      return {
        fetched: Promise.resolve(),
        page: runScript('page.js', 'page.js'),
        game: function() { return runScript('plumbix.js', 'plumbix.js'); },
      };
    }
    var game = get('plumbix.js').then(function(response) { return bytes('plumbix.js', response); });
    var page = get('page.js').then(function(response) { return bytes('page.js', response); });
    return {
      fetched: Promise.all([game, page]),
      page: page.then(runBytes('page.js')),
      game: function() { return game.then(runBytes('plumbix.js')); },
    };
  });
  // Resolves once load.fetched holds everything the page fetched (the
  // wasm's copy may come after its compiling, the language's pictures
  // after the data).
  load.fetchedAll = Promise.all([data, scripts.then(function(s) { return s.fetched; }),
                                 load.wasm.then(function() { return wasmCopy; }), startPictures]);
  load.fetchedAll.catch(function() {});  // a failure is shown once, below
  scripts.then(function(s) {
    return Promise.all([s.page, data]).then(function(got) {
      load.data = got[1];
      return s.game();
    });
  }).catch(failed);
})();
