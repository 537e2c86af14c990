#pragma once
// The listing of a dataset: every field as a column (hidden and calculated ones included),
// one line per record, landscape, in the report preview. The base data-entry window prints
// its main dataset with it; other windows may list any dataset.

#include <QObject>
#include <QString>

class QWidget;

namespace vx {
class ClientDataSet;
}

class TRelatorio : public QObject {
public:
    explicit TRelatorio(QObject *owner = nullptr);

    QWidget *Formulario_pai = nullptr; // the preview's owner
    vx::ClientDataSet *Dataset = nullptr;
    QString Titulo;

    // Builds the listing and shows it in the preview.
    void Exibir();
};
