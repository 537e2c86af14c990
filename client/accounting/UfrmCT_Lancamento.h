#pragma once
// The accounting entries of the current company (CT_Lancamento), read only: the server's
// integration writes them, so every change is refused with its message. The search
// (TfrmCT_Lancamento_Procura) lists them; each row shows the totals of its period and batch and
// of its document, summed over the company or, with "Todas as Filiais", over its group; and
// "Mostrar documento" opens the receipt, invoice or financial movement the entry came from.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QCheckBox;
namespace vx {
class DBCalcEdit;
} // namespace vx

class TfrmCT_Lancamento : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Lancamento(QWidget *owner = nullptr);

    // ---- Public fields ----
    // The last search's select, its totals' companies still to be named; empty before any.
    QString Sentenca_Procura;

    // ---- Datasets ----
    vx::ClientDataSet cdsCT_Lancamento{QStringLiteral("cdsCT_Lancamento")};
    vx::ClientDataSet cdsCT_Lote{QStringLiteral("cdsCT_Lote")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    // ---- Components ----
    QToolButton *btnMostrar_Documento = nullptr;
    vx::DBCalcEdit *edtDiferenca_Ano_Mes_Lote = nullptr; // computed here
    QCheckBox *chkTodas_as_Filiais = nullptr;

    // ---- Handlers ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void chkTodas_as_FiliaisClick();
    void btnMostrar_DocumentoClick();
    void cdsCT_LancamentoAfterScroll();

private:
    void Recarregar(bool Todas_as_Filiais);
    void Avisar_Lista_Vazia();
    qint64 Inteiro(const char *Campo) const;
};
