#pragma once
// "Procura de Borderô": the remittance batches of the current company by number, a title (and
// its parcel) they hold, the generated or the cancellation movement, status, title species, the
// creation, sending and cancellation date ranges and the account. The account alone is no
// criterion. "Filtrar" closes the dialog; the caller reads sSQL_Filtro (a property of the same
// name through the registry), empty when no search was built.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_FI_Bordero : public QDialog {
public:
    explicit TfrmProcura_FI_Bordero(QWidget *owner = nullptr);

    QString sSQL_Filtro; // out
    int ID_Conta_Selecionada = 0;

    vx::ClientDataSet cdsFI_Status_Bordero{QStringLiteral("cdsFI_Status_Bordero")};
    vx::ClientDataSet cdsFI_Especie_Titulo{QStringLiteral("cdsFI_Especie_Titulo")};

    // ---- Components ----
    QLineEdit *edtID_Bordero = nullptr, *edtTitulo = nullptr, *edtParcela = nullptr, *edtMovimento_Gerado = nullptr,
              *edtMovimento_Cancelamento = nullptr, *edtConta = nullptr, *edtGrupo = nullptr;
    vx::DBLookupComboBox *dblkpStatus = nullptr, *dblkpEspecie = nullptr;
    vx::DBDateEdit *dteInclusao_Inicial = nullptr, *dteInclusao_Final = nullptr, *dteEnvio_Inicial = nullptr, *dteEnvio_Final = nullptr,
                   *dteCancelamento_Inicial = nullptr, *dteCancelamento_Final = nullptr;
    QToolButton *btnProcura_Conta = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcura_ContaClick();
    void Atualiza_Edits();
    void btnFiltrarClick();
    void done(int result) override;
};
