#pragma once
// TfrmCE_Solicitacao_Transf_Almoxarifado ("Solicitação de Tranferênca entre Almoxariados"): the
// requests to move the whole balance of one lot from the warehouse where it lies to another
// warehouse of its class ({1, 4} or {3, 8, 9}). The list holds the company's open requests
// (status 1) until a filter replaces its select. A request takes its lot from the stock
// balance tree (only a lot without reservations, with its balance in one warehouse, lying in
// warehouse 1, 3, 4, 8 or 9), gets a destination and a justification, and is finalised by
// the server, which moves the balance and concludes it (status 2). A concluded request can be
// neither altered nor deleted; a lot of a third party has at most one open request.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCE_Solicitacao_Transf_Almoxarifado : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Solicitacao_Transf_Almoxarifado(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Solicitacao_Transf_Almoxarifado{QStringLiteral("cdsCE_Solicitacao_Transf_Almoxarifado")};
    vx::ClientDataSet cdsPG_Almoxarifado{QStringLiteral("cdsPG_Almoxarifado")};

    // ---- Controls ----
    QLineEdit *edtStatus = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QLineEdit *edtLote = nullptr;
    QPushButton *btnSelecionar_Lote_Origem = nullptr;
    QLineEdit *edtAlmoxarifado_Origem = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    vx::DBEdit *dbedtQuantidade_da_Transferencia = nullptr;
    vx::DBEdit *dbedtCusto_Unitario_do_Lote = nullptr;
    vx::DBLookupComboBox *rxdblkpPG_Almoxarifado_Destino = nullptr;
    vx::DBEdit *dbedtJustificativa_da_Transferencia = nullptr;
    QLineEdit *edtResponsavel_Transferencia = nullptr;
    QLineEdit *edtData_Transferencia = nullptr;

    // ---- Handlers ----
    // The display refresh: the status, third party, requester, lot, date and origin of the
    // current request, and the finalisation offered for an open one.
    void cdsCE_Solicitacao_Transf_AlmoxarifadoAfterScroll();
    void cdsCE_Solicitacao_Transf_AlmoxarifadoAfterInsert();
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnSelecionar_Lote_OrigemClick();
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFinalizarClick();
    void btnFiltrarClick() override;
    // The destination, the justification and the lot choice are open only while editing.
    void Navegar(bool Yesno) override;

    // ---- Operations ----
    QString Retornar_Nome_Almoxarifado(int ID_Almoxarifado);
    // The lot's unit acquisition cost in the current company (0 when it has none).
    vx::Decimal Retornar_Custo_Unitario_Lote(const QString &Serie_Lote, qint64 ID_Lote);
    // Whether the lot's balance lies in more than one warehouse; a lot that cannot be asked
    // about, or whose balance request comes back empty, counts as such.
    bool Verificar_Saldo_Varios_Almoxarifados(int ID_Empresa, const QString &Serie_Lote, qint64 ID_Lote);
    // Opens the list again: on the last row, or on the current request, which stays listed
    // even when the select in force no longer matches it.
    void Recarregar_Solicitacoes_Transf(bool Ir_para_Ultimo);

private:
    vx::Field *Campo(const char *Nome) const;
    bool Concluida() const;
};
