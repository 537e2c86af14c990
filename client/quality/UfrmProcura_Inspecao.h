#pragma once
// "Procura de Inspeções": the select of the current company's inspections by lot, status,
// type and the inclusion, alteration and conclusion periods. Sentenca_SQL is empty when the
// dialog was closed without "Filtrar".

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_Inspecao : public QDialog {
public:
    explicit TfrmProcura_Inspecao(QWidget *owner = nullptr);

    QString Sentenca_SQL; // out

    vx::ClientDataSet cdsCQ_Status_Inspecao{QStringLiteral("cdsCQ_Status_Inspecao")};
    vx::ClientDataSet cdsCQ_Tipo_Inspecao{QStringLiteral("cdsCQ_Tipo_Inspecao")};
    QLineEdit *edtLote = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Inspecao = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Inspecao = nullptr;
    vx::DBDateEdit *dtpInclusao_Inicial = nullptr, *dtpInclusao_Final = nullptr;
    vx::DBDateEdit *dtpAlteracao_Inicial = nullptr, *dtpAlteracao_Final = nullptr;
    vx::DBDateEdit *dtpConclusao_Inicial = nullptr, *dtpConclusao_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnFiltrarClick();
    void done(int result) override;

private:
    void edtLoteExit();
};
