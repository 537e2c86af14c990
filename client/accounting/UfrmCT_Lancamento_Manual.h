#pragma once
// Manual entries (CT_Lancamento_Manual): a header of the current company for one period and
// date, its debit and credit lines (TfrmCT_Lancamento_Manual_Item, opened from either grid),
// and the commands that finalise it (the server posts its entries), reopen it for alteration
// or cancel it with a reason. The window opens on the user's own entries not finalised; the
// filter button searches with TfrmCT_Lancamento_Manual_Procura.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

class QLabel;
class QPushButton;
namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCT_Lancamento_Manual : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Lancamento_Manual(QWidget *owner = nullptr);

    // ---- Datasets ----
    vx::ClientDataSet cdsCT_Lancamento_Manual{QStringLiteral("cdsCT_Lancamento_Manual")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    vx::ClientDataSet cdsCT_Status_Lancamento_Manual{QStringLiteral("cdsCT_Status_Lancamento_Manual")};
    vx::ClientDataSet cdsItens_Debito{QStringLiteral("cdsItens_Debito")};
    vx::ClientDataSet cdsItens_Credito{QStringLiteral("cdsItens_Credito")};
    vx::DataSource dsItens_Debito;
    vx::DataSource dsItens_Credito;

    // ---- Components ----
    vx::DBLookupComboBox *dblcbAno = nullptr;
    vx::DBLookupComboBox *dblcbMes = nullptr;
    vx::DBGrid *dbgItens_Debito = nullptr;
    vx::DBGrid *dbgItens_Credito = nullptr;
    QLabel *lblDiferenca = nullptr;
    QLabel *lblResp_Inclusao = nullptr;
    QLabel *lblData_Inclusao = nullptr;
    QPushButton *btnFinalizar_Lancamento = nullptr;
    QPushButton *btnCancelar_Lancamento = nullptr;
    QPushButton *btnAlterar_Lancamento = nullptr;
    QToolButton *btnMotivo_Cancelamento = nullptr;

    // The standard select: the current company's entries of the current user not finalised.
    QString Sentenca_Padrao() const;

    // ---- Handlers ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void dbgItensDblClick(bool Debito);
    void btnFinalizar_LancamentoClick();
    void btnCancelar_LancamentoClick();
    void btnAlterar_LancamentoClick();
    void btnMotivo_CancelamentoClick();
    void cdsCT_Lancamento_ManualAfterScroll();

private:
    qint64 Inteiro(const char *Campo) const;
    qint64 Status() const;
    void Atualizar(bool Novo_Registro = false);
    void Habilitar_Itens(bool Habilitar);
    // The year of the entry's date available and its period without closing entries; false
    // once the refusal was shown.
    bool Periodo_Aberto();
    void Enviar(const QString &Texto);
    bool Incluindo_ = false;
    vx::Decimal Diferenca_;
};
