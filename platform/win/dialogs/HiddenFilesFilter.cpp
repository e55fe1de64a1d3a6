/*
 * Drops the rows of a file model whose cleaned absolute path is in a list that is cleaned the same
 * way, once, at construction.
 */
#include "platform/win/dialogs/HiddenFilesFilter.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>

namespace {

QString Clean(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

HiddenFilesFilter::HiddenFilesFilter(const QStringList& paths, QObject* parent)
    : QSortFilterProxyModel(parent) {
    for (const QString& path : paths)
        m_hidden.append(Clean(path));
}

bool HiddenFilesFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const QString path = sourceModel()->index(row, 0, parent).data(QFileSystemModel::FilePathRole).toString();
    // A row without a path is kept, since it can't be matched.
    return path.isEmpty() || !m_hidden.contains(Clean(path));
}
