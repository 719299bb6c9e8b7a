// The page around the game: the picture scaled to the window in whole steps,
// the cover that waits for the first click or key (browsers let a page
// play sound only after one), starting the game, and what the page shows
// once the game has ended.
var Module = (function() {
  var frame = document.getElementById('frame');
  var canvas = document.getElementById('screen');
  var cover = document.getElementById('cover');

  // loading -> ready (cover waits) -> running -> ending -> ended (cover
  // offers a new game)
  var state = 'loading';
  // The key that took the cover away: its release is the cover's too.
  var coverKey = null;
  var times = {};
  window.plumbixTimes = times;

  // The 320x240 picture at the largest whole number of device pixels per
  // picture pixel that fits the window, placed on whole device pixels, so
  // every picture pixel is a sharp square of the same size.
  function fit() {
    var dpr = window.devicePixelRatio || 1;
    var width = Math.round(window.innerWidth * dpr);
    var height = Math.round(window.innerHeight * dpr);
    var scale = Math.max(1, Math.floor(Math.min(width / 320, height / 240)));
    var style = frame.style;
    style.position = 'absolute';
    style.width = (320 * scale / dpr) + 'px';
    style.height = (240 * scale / dpr) + 'px';
    style.left = (Math.max(0, Math.floor((width - 320 * scale) / 2)) / dpr) + 'px';
    style.top = (Math.max(0, Math.floor((height - 240 * scale) / 2)) / dpr) + 'px';
    cover.style.fontSize = Math.max(12, 8 * scale / dpr) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // A right click turns a tile clockwise: it opens no menu.
  canvas.addEventListener('contextmenu', function(event) {
    event.preventDefault();
  });
  cover.addEventListener('contextmenu', function(event) {
    event.preventDefault();
  });

  function showCover(text, waiting) {
    cover.textContent = '';
    text.split('\n').forEach(function(line, i) {
      if (i) cover.appendChild(document.createElement('br'));
      cover.appendChild(document.createTextNode(line));
    });
    cover.className = waiting ? 'waiting' : '';
    cover.hidden = false;
  }

  function start() {
    state = 'running';
    cover.hidden = true;
    times.started = performance.now();
    Module['callMain']([]);
  }

  // The cover's click or key only takes the cover away: it reaches no
  // screen of the game.
  function coverInput() {
    if (state === 'ready') {
      start();
    } else if (state === 'ended') {
      window.location.reload();
    }
  }

  window.addEventListener('keydown', function(event) {
    if (state === 'running') return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.repeat) return;
    if (state === 'ready') coverKey = event.code;
    coverInput();
  }, true);
  window.addEventListener('keyup', function(event) {
    if (coverKey === null || event.code !== coverKey) return;
    coverKey = null;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, true);
  // Taken on the release, so neither the press nor the release of the
  // button reaches the game's picture under the cover.
  cover.addEventListener('mouseup', function(event) {
    event.preventDefault();
    coverInput();
  });

  return {
    canvas: canvas,
    noInitialRun: true,
    // Sounds and music stay files in the package and are decoded by Web
    // Audio when the game loads them, instead of each waiting for an
    // <audio> element to be ready while the page loads (seconds).
    noAudioDecoding: true,
    print: function(text) {
      console.log(text);
    },
    printErr: function(text) {
      console.error(text);
    },
    onRuntimeInitialized: function() {
      Module['plumbixPrepare']().then(function() {
        times.ready = performance.now();
        state = 'ready';
        showCover('click or press a key to start', false);
      });
    },
    // Quit on the title menu: the saves are in, the picture is not left
    // standing as if the game had frozen.
    plumbixEnded: function() {
      state = 'ending';
      Module['plumbixStore'].written().then(function() {
        state = 'ended';
        showCover('Plumbix has ended.\nClick or press a key to play again.', false);
      });
    },
    onAbort: function(what) {
      state = 'failed';
      showCover('Plumbix has stopped: ' + what, false);
    },
  };
})();
