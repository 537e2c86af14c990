#pragma once
// "Procura Bordero Instruição Avulsa": the loose-instruction batches of the current company by
// number, status, title species, movements, a title (number and parcel together), the creation,
// sending and cancellation periods and the account. "&Filtrar" builds sSQL_Filtro (a property of
// the same name through the registry) and closes; empty when no search was built.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_FI_Bordero_Instrucao_Avulsa : public QDialog {
public:
    explicit TfrmProcura_FI_Bordero_Instrucao_Avulsa(QWidget *owner = nullptr);

    QString sSQL_Filtro;         // out
    qint64 ID_Conta_Selecionada = 0; // the account chosen, 0 for none

    vx::ClientDataSet cdsFI_Status_Bordero_Instr_Avulsa{QStringLiteral("cdsFI_Status_Bordero_Instr_Avulsa")};
    vx::ClientDataSet cdsFI_Especie_Titulo{QStringLiteral("cdsFI_Especie_Titulo")};

    // ---- Components ----
    QLineEdit *edtID_Bordero = nullptr, *edtMovimento_Gerado = nullptr, *edtMovimento_Cancelamento = nullptr;
    QLineEdit *edtNumero_Titulo = nullptr, *edtParcela_Titulo = nullptr, *edtConta = nullptr, *edtGrupo = nullptr;
    vx::DBLookupComboBox *cboStatus = nullptr, *cboEspecie = nullptr;
    vx::DBDateEdit *dteInclusao_Inicial = nullptr, *dteInclusao_Final = nullptr, *dteEnvio_Inicial = nullptr, *dteEnvio_Final = nullptr;
    vx::DBDateEdit *dteCancelamento_Inicial = nullptr, *dteCancelamento_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QToolButton *btnProcura_Conta = nullptr;

    // The two-step account search; the account chosen shown with its group.
    void btnProcura_ContaClick();
    // The account's and its group's descriptions of ID_Conta_Selecionada.
    void Atualiza_Edits();
    void btnFiltrarClick();
    void done(int result) override;
};
