import QtQuick
import Tovrin.Platform

// Loading, no data and error (with retry) of one request. Retry runs `retryCommand` as it is,
// without asking whether it can run: the view model decides.
RequestStateView {
    id: root

    property Command retryCommand: null

    showsNoData: true
    onRetryRequested: {
        if (root.retryCommand !== null)
            root.retryCommand.execute();
    }
}
