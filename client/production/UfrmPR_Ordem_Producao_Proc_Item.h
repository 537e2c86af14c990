#pragma once
// "Planos de Corte / Beneficiamento": the cutting plans of one process of a production order.
// A plan names the product the process makes from its parent lot, the quantity of the lot it
// takes, its pieces, care and observation texts and, at an outside processor, the unit price
// of the processing purchase order. A saved plan's destinations grid opens the destinations
// window. Plans of an open order are deleted; otherwise they are cancelled.
//
// Opened by the process window only, with the public fields (or Qt properties of the same
// names) ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item_Selecionado,
// ID_Terceiro (the outside processor, 0 for an internal process) and ID_Tipo_Processo.
// Behaviours: 170 (include, alter, delete), 82 (cancel), 49 and 168 (plans of a process with a
// processing purchase order; 168 also after a partial receipt), 64 (exceed the by-product
// limit), 140 (change the quality in the product search).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

class QLabel;
class QLineEdit;
namespace vx {
class DBCalcEdit;
class DBEdit;
class DBGrid;
} // namespace vx

class TfrmPR_Ordem_Producao_Proc_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Ordem_Producao_Proc_Item(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Proc = 0;
    int ID_Ordem_Producao_Proc_Item_Selecionado = 0;
    int ID_Terceiro = 0;
    int ID_Tipo_Processo = 0;

    // ---- Window state ----
    vx::Decimal Qtde_Maxima_Permitida;
    bool Solicitacao_Alterar = false;
    bool Permissao_Alterar_OP_em_Pedido_Compras = false;
    bool Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial = false;
    int ID_Pedido_Compra_Processo = 0;
    int ID_Status_Processo = 0;
    bool Habilitar_Somente_Alteracao_de_Preco_no_Item_do_Pedido_Compra = false;

    vx::ClientDataSet cdsPR_OP_Proc_Item{QStringLiteral("cdsPR_OP_Proc_Item")};
    vx::ClientDataSet cdsPR_OP_Proc_Item_Destino{QStringLiteral("cdsPR_OP_Proc_Item_Destino")};
    vx::ClientDataSet cdsMax_Auxiliar{QStringLiteral("cdsMax_Auxiliar")};
    vx::DataSource dsPR_OP_Proc_Item_Destino;

    // ---- Controls ----
    QToolButton *btnCancelar_Processo_OP_Item = nullptr, *btnDados_Cancelamento = nullptr, *btnBuscar_Produto = nullptr;
    vx::DBEdit *dbedtDescricao_Plano_Corte = nullptr, *dbedtQtde_Pecas = nullptr, *dbedtPreco_Unit = nullptr,
               *dbedtCuidados = nullptr, *dbedtObservacao = nullptr;
    vx::DBCalcEdit *RxDBCQuantidade = nullptr;
    QLineEdit *edtTerceiro = nullptr, *edtTipo_Processo = nullptr, *edtDescr_Produto = nullptr;
    QLabel *lblTerceiro = nullptr, *lblPreco_Unit = nullptr, *lblCancelado = nullptr;
    vx::DBGrid *gridDestinos = nullptr;

    // ---- Operations ----
    void Calcular_Qtde_Maxima_Permitida();
    bool Verificar_Produto_Sucata();
    bool Verificar_Lote_Pai_de_Terceiro();
    vx::Decimal Retornar_Quantidade_Recebida_Plano();
    void Alterar_Preco_Pedido_Compra();

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnBuscar_ProdutoClick();
    void btnCancelar_Processo_OP_ItemClick();
    void btnDados_CancelamentoClick();
    void gridDestinosDblClick();
    void cdsPR_OP_Proc_ItemAfterScroll();
    void cdsPR_OP_Proc_ItemAfterInsert();

private:
    vx::Field *Campo(const char *nome) const;
    int Inteiro(const char *nome) const;
    int Plano_Atual() const;
    bool Plano_Cancelado() const;
    bool Permissao_170();
    bool Permissao_49_ou_168() const;
    void Ler_Processo();
    void Recarregar_Planos(int Plano);
    void Campos_da_Edicao(bool Descricao, bool Quantidade, bool Pecas, bool Produto, bool Cuidados, bool Preco);
    void Fim_da_Edicao();
};
