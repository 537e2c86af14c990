#pragma once
// TfrmPR_Expedicao ("Ordem de Expedição"): the expedition orders that release the material of
// one sales-order delivery for a truck loading. A user with behaviour 60 creates an order for
// a scrap delivery picked in a tree (with its reserved lot, when it has one), edits a ready
// order (status 1) and cancels one (behaviour 47), after which the lot back in stock gets its
// label; a ready order goes to the credit department with behaviour 13. The window opens with
// an empty list until the user searches.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPR_Expedicao : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Expedicao(QWidget *owner = nullptr);

    // The user may create, edit and cancel orders (behaviour 60), set at creation.
    bool Permitir_Alt_Inc_Excl = false;

    vx::ClientDataSet cdsPR_Expedicao{QStringLiteral("cdsPR_Expedicao")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsPG_Tipo_Distribuicao{QStringLiteral("cdsPG_Tipo_Distribuicao")};

    // ---- Controls ----
    vx::DBLookupComboBox *lkpID_Entrada_Saida = nullptr;
    vx::DBLookupComboBox *lkpID_Tipo_Distribuicao = nullptr;
    vx::DBDateEdit *edtData_para_Entrega = nullptr;
    vx::DBCalcEdit *edtQuantidade_Liberada = nullptr;
    QLineEdit *edtStatus = nullptr, *edtTerceiro_Processo = nullptr, *edtCliente = nullptr, *edtQuantidade_Pendente = nullptr;
    QLineEdit *edtNumero_Lote = nullptr, *edtDescricao_Lote = nullptr, *edtSaldo_Atual = nullptr, *edtAlmoxarifado = nullptr,
              *edtTerceiro = nullptr, *edtTipo_Distribuicao_PV = nullptr, *edtResp_Inclusao = nullptr, *edtResp_Conclusao = nullptr;
    QPushButton *btnCancelar_Expedicao = nullptr;
    QPushButton *btnProcurar_Pedido_Item_Entrega = nullptr;
    QToolButton *btnDados_do_Cancelamento = nullptr;
    QToolButton *btnEnviar_OE_ao_Credito = nullptr;

    // ---- Handlers ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;
    void btnProcurar_Pedido_Item_EntregaClick();
    void btnCancelar_ExpedicaoClick();
    void btnDados_do_CancelamentoClick();
    void btnEnviar_OE_ao_CreditoClick();
    void cdsPR_ExpedicaoAfterScroll();

    // ---- Operations ----
    // The exit types of the company; restricted: only those of CFOP 124, 125, 101 and 122.
    void Carregar_Tipos_de_Saida(bool Restrito);
    void Mostrar_Dados_Expedicao();
    // 1 while inserting or with an empty list; otherwise the status stored on the server.
    int Retornar_Status_Expedicao() const;
    // The free stock of a by-product: lots with a first parent lot (the customer's that came in
    // under CFOP 901 / 924 for an exit type of CFOP 124 / 125, else the company's own), less
    // what open loadings and the other open orders take.
    vx::Decimal Retornar_Saldo_SubProduto(int ID_Produto, int ID_Entrada_Saida) const;
    // The lot's balance less its reservations in that warehouse, as the stock module reports it.
    vx::Decimal Retornar_Saldo_Disponivel_Lote(int ID_Almoxarifado) const;
    // Opens the current list again and stands on the order (the last row after an insert).
    void Atualizar_Expedicoes(bool Novo_Registro);

private:
    vx::Field *Campo(const char *Nome) const;
    int Inteiro(const char *Nome) const;
    bool Tem_Ordem() const;
    int Contar_Itens_Sucata() const;
    void Requerer_Lote(bool Sim);
    void Habilitar_Edicao(bool Sim);
    bool Em_Carregamento(const QString &Status_Carregamento) const;
};
