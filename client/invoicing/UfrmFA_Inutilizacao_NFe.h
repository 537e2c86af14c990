#pragma once
// TfrmFA_Inutilizacao_NFe ("Inutilização de NF-e"): the requests of the current company to void
// an NF-e number that will never be used. A request is recorded (status 1) with series, number
// and reason, may be changed or deleted while recorded, and is finalised (2) for the server's
// NF-e service, which answers it (3 homologated, 4 rejected) in the read-only NFE_ columns.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

class TfrmFA_Inutilizacao_NFe : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Inutilizacao_NFe(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFA_Nota_Fiscal_Inutilizacao{QStringLiteral("cdsFA_Nota_Fiscal_Inutilizacao")};
    vx::ClientDataSet cdsFA_Status_Nota_Fiscal_Inutilizacao{QStringLiteral("cdsFA_Status_Nota_Fiscal_Inutilizacao")};

    QPushButton *btnFinalizar = nullptr;
    QLineEdit *edtResponsavel_Inutilizacao = nullptr;

    // ---- Handlers ----
    // The responsible user's name, and "&Finalizar" only for a recorded request.
    void cdsFA_Nota_Fiscal_InutilizacaoAfterScroll();
    void cdsFA_Nota_Fiscal_InutilizacaoNewRecord();
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnFinalizarClick();

private:
    vx::Field *Campo(const char *Nome) const;
    qint64 Status_Atual() const;
};
