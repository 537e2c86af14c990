#pragma once
// "Procura Baixa Manual de Títulos": the finalised write-off movements of the current company
// by number, status, remark and two date ranges. "Filtrar" closes the dialog; the caller reads
// Sentenca_SQL_Filtro (a property of the same name through the registry), empty when no search
// was built.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_FI_Baixa_Manual_Titulos : public QDialog {
public:
    explicit TfrmProcura_FI_Baixa_Manual_Titulos(QWidget *owner = nullptr);

    QString Sentenca_SQL_Filtro; // out

    vx::ClientDataSet cdsFI_Status_Movimento{QStringLiteral("cdsFI_Status_Movimento")};

    // ---- Components ----
    QLineEdit *edtMovimento = nullptr;
    vx::DBLookupComboBox *rxdblkStatus_Movimento = nullptr;
    QLineEdit *edtObservacao = nullptr;
    vx::DBDateEdit *edtData_Inclusao_Inicial = nullptr, *edtData_Inclusao_Final = nullptr;
    vx::DBDateEdit *edtData_Movimento_Inicial = nullptr, *edtData_Movimento_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnFiltrarClick();
    void done(int result) override;

protected:
    // The finalised movements of those types, for another movement window's search.
    TfrmProcura_FI_Baixa_Manual_Titulos(QWidget *owner, const QString &Nome, const QString &Titulo, QList<int> Tipos_de_Movimento);

private:
    QList<int> Tipos_de_Movimento;
};

// "Procura Baixa Tesouraria": the same search over the finalised treasury movements.
class TfrmProcura_FI_Baixa_Tesouraria : public TfrmProcura_FI_Baixa_Manual_Titulos {
public:
    explicit TfrmProcura_FI_Baixa_Tesouraria(QWidget *owner = nullptr);
};
