import QtQuick

// Loading and error (with retry) of one request; no data shows nothing. Retry emits `retry`.
RequestStateView {
    id: root

    signal retry

    showsNoData: false
    onRetryRequested: root.retry()
}
