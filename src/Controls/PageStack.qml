import QtQuick
import Tovrin.Search.Themes

// The window's stack of pages, of plain items. The page on top shows; the pages under it stay
// made but hidden. A page takes the focus as it declares it, the stack gives it none. A push or a replace slides the new page in from the right
// while the old one leaves to the left, a pop the other way; `busy` while a slide runs. A new
// operation first finishes the slide that runs.
FocusScope {
    id: root

    readonly property int depth: root._pages.length
    readonly property Item currentItem: root._pages.length > 0 ? root._pages[root._pages.length - 1] : null
    readonly property bool busy: slide.running

    property list<Item> _pages
    // What the running slide takes away at its end, and whether it ends them.
    property Item _leaving: null
    property list<Item> _ending

    // Makes a page of the component with the properties and puts it on top; `immediate` without a slide.
    function push(component: Component, properties, immediate: bool): Item {
        const page = root._make(component, properties);
        if (page === null)
            return null;
        const pages = root._list();
        const previous = root.currentItem;
        pages.push(page);
        root._show(page, previous, false, [], immediate === true);
        root._pages = pages;
        return page;
    }

    // Puts a page of the component in the place of the one on top.
    function replace(component: Component, properties): Item {
        const page = root._make(component, properties);
        if (page === null)
            return null;
        const pages = root._list();
        const previous = pages.length > 0 ? pages.pop() : null;
        pages.push(page);
        root._show(page, previous, false, previous !== null ? [previous] : [], false);
        root._pages = pages;
        return page;
    }

    // Ends the pages above `page` (one page when none is given) and shows it again.
    function pop(page: Item): Item {
        const pages = root._list();
        const index = page ? pages.indexOf(page) : pages.length - 2;
        if (index < 0 || index >= pages.length - 1)
            return null;
        const previous = pages[pages.length - 1];
        const ended = pages.splice(index + 1);
        root._show(pages[index], previous, true, ended, false);
        root._pages = pages;
        return previous;
    }

    // The topmost page for which `test` holds, or null.
    function find(test): Item {
        for (let i = root._pages.length - 1; i >= 0; --i)
            if (test(root._pages[i]))
                return root._pages[i];
        return null;
    }

    // Ends every page at once.
    function clear() {
        root._finish();
        const pages = root._list();
        root._pages = [];
        for (const page of pages)
            page.destroy();
    }

    function _list() {
        const pages = [];
        for (let i = 0; i < root._pages.length; ++i)
            pages.push(root._pages[i]);
        return pages;
    }

    function _make(component: Component, properties): Item {
        root._finish();
        const page = component.createObject(root, properties) as Item;
        if (page === null)
            return null;
        page.width = Qt.binding(() => root.width);
        page.height = Qt.binding(() => root.height);
        page.visible = false;
        return page;
    }

    // Shows `page` in the place of `previous`, sliding from the left when going back; `ended`
    // are destroyed once `previous` has left. Runs before the stack changes, so that `busy` holds
// when `currentItem` changes.
    function _show(page: Item, previous: Item, back: bool, ended, immediate: bool) {
        page.visible = true;
        page.enabled = true;
        // A page on its way out takes no more input: its keyboard focus goes with it, so a key
        // pressed during the slide cannot run a command of a page that has been left.
        if (previous !== null)
            previous.enabled = false;
        root._leaving = previous;
        root._ending = ended;
        if (previous === null || immediate) {
            page.x = 0;
            root._settle();
            return;
        }
        enter.from = back ? -root.width : root.width;
        exit.from = 0;
        exit.to = back ? root.width : -root.width;
        enter.target = page;
        exit.target = previous;
        slide.start();
    }

    // Ends the running slide at once.
    function _finish() {
        if (slide.running)
            slide.complete();
        root._settle();
    }

    function _settle() {
        if (root._leaving !== null) {
            root._leaving.visible = false;
            root._leaving.x = 0;
        }
        for (let i = 0; i < root._ending.length; ++i)
            root._ending[i].destroy();
        root._leaving = null;
        root._ending = [];
    }

    ParallelAnimation {
        id: slide
        XAnimator {
            id: enter
            to: 0
            duration: Theme.durationSlow
            easing.type: Easing.OutCubic
        }
        XAnimator {
            id: exit
            duration: Theme.durationSlow
            easing.type: Easing.OutCubic
        }
        onFinished: root._settle()
    }
}
