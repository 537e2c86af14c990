#pragma once
// "Pesquisa de Solicitações de Verba": the funding requests of the current company by number,
// general description, status, an item's description and the forecast-date range. Without
// behaviour 25 only the user's own requests (author or signer) are found. "Filtrar" closes the
// dialog; the caller reads Sentenca_SQL_Filtro (a property of the same name through the
// registry), empty when no search was built.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_FI_Solicitacao_Verba : public QDialog {
public:
    explicit TfrmProcura_FI_Solicitacao_Verba(QWidget *owner = nullptr);

    QString Sentenca_SQL_Filtro; // out
    bool Usuario_com_Permissao_de_Pesquisa = false;

    vx::ClientDataSet cdsFI_Status_Solicitacao_Verba{QStringLiteral("cdsFI_Status_Solicitacao_Verba")};

    // ---- Components ----
    QLineEdit *edtID_Solicitacao_Verba = nullptr, *edtDescr_Solicitacao = nullptr, *edtDescricao_Solicitacao_Item = nullptr;
    vx::DBLookupComboBox *cboStatus = nullptr;
    vx::DBDateEdit *dteInicial = nullptr, *dteFinal = nullptr;
    QPushButton *btnFiltrar = nullptr;

    // The refusal of the criteria (empty when they are enough).
    QString Validar_Dados_Pesquisa() const;
    void btnFiltrarClick();
    void done(int result) override;
};
