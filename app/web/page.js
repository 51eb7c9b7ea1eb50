// Starts the quiz in this page. The question set and the fonts are fetched from beside this page into the
// program's in-memory files before main starts, so the program reads question/1.txt .. 70.txt as it does from
// a folder on the desktop: a missing file is reported by the program, naming it.
"use strict";

// The widest window (the title, 9855 twips at 96 dpi) with its frame. A phone narrower than this shows the page
// at this width, scaled down to fit, so the windows keep their designed proportions and places.
const PageWidth = 680;
if (screen.width < PageWidth) {
    document.querySelector('meta[name="viewport"]').content = `width=${PageWidth}`;
}

const QuestionFileCount = 70;
const Fonts = ["ipagp.ttf", "ipamp.ttf"];

// [path in the program's files, bytes] for each file the site has; a file that is missing is left out.
async function fetchSiteFiles() {
    const wanted = [];
    for (let number = 1; number <= QuestionFileCount; ++number) {
        wanted.push([`question/${number}.txt`, `/question/${number}.txt`]);
    }
    for (const font of Fonts) {
        wanted.push([`fonts/${font}`, `/fonts/${font}`]);
    }
    const fetched = await Promise.all(wanted.map(async ([url, path]) => {
        try {
            const response = await fetch(url, {cache: "no-cache"});
            return response.ok ? [path, new Uint8Array(await response.arrayBuffer())] : null;
        } catch (error) {
            return null;  // unreachable: the program reports the file missing
        }
    }));
    return fetched.filter(file => file !== null);
}

function writeSiteFiles(FS, files) {
    for (const [path, bytes] of files) {
        const folder = path.substring(0, path.lastIndexOf("/"));
        try {
            FS.mkdir(folder);
        } catch (error) {
            // there already
        }
        FS.writeFile(path, bytes);
    }
}

function showEnded(text) {
    document.getElementById("loading").hidden = true;
    document.getElementById("screen").hidden = true;
    document.getElementById("ended-text").textContent = text;
    document.getElementById("ended").hidden = false;
    document.getElementById("start-again").focus();
}

// Called by the program when its event loop has ended (終了, the last window closed, after an error report).
window.tamvesioEnded = () => showEnded("クイズは終わりました。");

document.getElementById("start-again").addEventListener("click", () => location.reload());

// The files first (Qt's loader exports the in-memory files but no way to hold main back for a fetch), then the
// program; the files are small beside the program.
fetchSiteFiles().then(files => qtLoad({
    preRun: [module => writeSiteFiles(module.FS, files)],
    qt: {
        containerElements: [document.getElementById("screen")],
        entryFunction: window.tamvesio_entry,
        onLoaded: () => { document.getElementById("loading").hidden = true; },
        onExit: exit => {
            if (exit.crashed) {
                showEnded(`クイズが止まりました（${exit.text}）。`);
            }
        },
    },
})).catch(error => showEnded(`クイズを始められませんでした（${error}）。`));
