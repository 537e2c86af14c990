#pragma once
// "Processos da Ordem de Produção / Beneficiamento": the processes of one production order.
// A process takes a parent lot (the order's initial lot for process 1, a lot an earlier process
// plans for it otherwise), runs on a resource of the company or at an outside processor (then
// under a processing purchase order and an expedition the server creates), declares its
// by-product (scrap) types and holds the cutting plans. The window also cancels a process,
// reverses its finish date, deletes it, prints and opens the events and inspections.
//
// Opened by the production order window only, with the public fields (or Qt properties of the
// same names) ID_Ordem_Producao and ID_Ordem_Producao_Proc_Selecionado. Behaviours read at
// creation: 49 (payment condition of a process at a processor), 168 (the same after a partial
// receipt) and 128 (maximum by-product percentage); asked when used: 170 (include, alter,
// delete), 148 (the resource of a concluded process), 82 (cancel), 146 (reverse a finish date).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/report/PageModel.h"

#include <QCheckBox>
#include <QVariantMap>

#include <vector>

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class TfrmPR_Ordem_Producao_Processo;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

// One by-product type of the process: ticking it adds a by-product cutting plan of a product
// of that type, clearing it removes that type's plans. The box finds its window through its
// owner and its type by its position among the boxes.
class TDBCheckBox_SubProduto : public QCheckBox {
public:
    TDBCheckBox_SubProduto(TfrmPR_Ordem_Producao_Processo *owner, QWidget *parent, int Posicao);
    int Posicao = 0;

protected:
    // The user's click: the normal toggle, then the by-product is added or removed.
    void nextCheckState() override;

private:
    TfrmPR_Ordem_Producao_Processo *janela_;
};

using TSucatas_Cadastradas = std::vector<TDBCheckBox_SubProduto *>;

class TfrmPR_Ordem_Producao_Processo : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Ordem_Producao_Processo(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Proc_Selecionado = 0;
    TSucatas_Cadastradas Sucatas_Cadastradas;
    int ID_Condicao_Pagamento_Anterior = 0;
    bool Permissao_Alterar_OP_em_Pedido_Compras = false;
    bool Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial = false;
    bool Permite_Alterar_Percentual_Maximo_Geracao_SubProduto = false;

    vx::ClientDataSet cdsPR_OP_Processo{QStringLiteral("cdsPR_OP_Processo")};
    vx::ClientDataSet cdsPR_Tipo_Processo{QStringLiteral("cdsPR_Tipo_Processo")};
    vx::ClientDataSet cdsPR_Status_Processo{QStringLiteral("cdsPR_Status_Processo")};
    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::ClientDataSet cdsCE_Tipo_Produto{QStringLiteral("cdsCE_Tipo_Produto")};
    vx::ClientDataSet cdsPR_OP_Proc_Item{QStringLiteral("cdsPR_OP_Proc_Item")};
    vx::DataSource dsPR_OP_Proc_Item;
    QVariantMap cdsRV_OP_Processo;
    vx::ClientDataSet cdsRV_OP_Proc_Item_Destino{QStringLiteral("cdsRV_OP_Proc_Item_Destino")};

    // ---- Controls ----
    QToolButton *btnCancelar_Processo_OP = nullptr, *btnEstornar_Finalizacao_Processo = nullptr, *btnEventos_e_Paradas = nullptr,
                *btnInspecao = nullptr, *btnPedido_de_Compra = nullptr, *btnDados_Cancelamento = nullptr;
    QToolButton *btnProcura_Lote = nullptr, *btnProcura_Terceiro = nullptr, *btn_Procura_Condicao_Pagamento = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Processo = nullptr, *dblkpPR_Status_Processo = nullptr, *dblkpRecurso = nullptr;
    vx::DBComboBox *cbProcesso_Interno = nullptr;
    vx::DBCalcEdit *RxDBCQtde_Processo = nullptr, *RxDBCQtde_Bruta = nullptr, *RxDBCPerc_Maximo_SubProduto = nullptr;
    vx::DBEdit *dbedtQtde_Pecas = nullptr, *dbedtQtde_Fardos = nullptr, *dbedtQtde_Puxadas = nullptr,
               *dbedtDiametro_Interno = nullptr, *dbedtAltura = nullptr, *dbedtPrioridade = nullptr, *dbedtObservacao = nullptr;
    vx::DBDateEdit *dbdeData_Previsao = nullptr;
    QLineEdit *edtLote_Pai = nullptr, *edtDescr_Lote_Pai = nullptr, *edtTerceiro_Pai = nullptr, *edtAlmox_Pai = nullptr,
              *edtTerc_BenefExterno = nullptr, *edtCondicaoPagamento = nullptr;
    QGroupBox *gbSucatas = nullptr;
    vx::DBGrid *dbgItens = nullptr;
    QMenu *menuImpressao = nullptr;
    QAction *menuOrdem_Producao = nullptr, *menu_Beneficiamento_Externo = nullptr, *menu_Etiquetas = nullptr,
            *menu_Folha_de_Ensaios = nullptr;

    // ---- Operations ----
    void Carregar_Processos_da_Ordem();
    void Habilitar_Campos_Processo(bool Habilitar);
    void Configurar_Processo_Interno_Externo();
    // The test sheet of the current process: cdsRV_OP_Processo (one row) and
    // cdsRV_OP_Proc_Item_Destino (its live destinations), then the laid-out sheet.
    void Carregar_Dados_Folha_de_Ensaios();
    vx::report::PageModel Montar_Folha_de_Ensaios();
    // A box was ticked (Marcado) or cleared by the user.
    void SubProduto_Alterado(TDBCheckBox_SubProduto &Caixa, bool Marcado);

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnImprimirClick() override;
    void btnProcura_LoteClick();
    void btnProcura_TerceiroClick();
    void btn_Procura_Condicao_PagamentoClick();
    void dbgItensDblClick();
    void btnCancelar_Processo_OPClick();
    void btnEstornar_Finalizacao_ProcessoClick();
    void btnEventos_e_ParadasClick();
    void btnInspecaoClick();
    void btnPedido_de_CompraClick();
    void btnDados_CancelamentoClick();
    void menuOrdem_ProducaoClick();
    void menu_Beneficiamento_ExternoClick();
    void menu_EtiquetasClick();
    void menu_Folha_de_EnsaiosClick();
    void cdsPR_OP_ProcessoAfterScroll();

private:
    void cdsPR_OP_ProcessoAfterInsert();
    void Criar_Caixas_SubProduto();
    void Marcar_SubProdutos_Gerados();
    void Habilitar_SubProdutos(bool Habilitar);
    int Tipo_da_Caixa(const TDBCheckBox_SubProduto &Caixa);
    void Carregar_Planos_de_Corte();
    void Carregar_Lote_Inicial_da_OP();
    void Mostrar_Processo();
    void Fim_da_Edicao();
    void Posicionar_e_Recarregar();
    // The first failing saving rule shows its message and answers false.
    bool Regras_de_Gravacao();
    bool Verificar_Processo_Cancelavel();
    // Behaviour 170, else its message.
    bool Permissao_Incluir_Alterar_Excluir();
    bool Verificar_Nota_Fiscal_Emitida_Processo();
    bool Verificar_Expedicao_Ativa_Processo();
    vx::Field *Campo(const char *nome) const;
    int Inteiro(const char *nome) const;
    bool Externo() const;
    int Processo_Atual() const;
    int Status_Processo() const;
    int Retornar_Status_Ordem_Producao() const;

    // The values read from the server for the external process with a live expedition.
    QString lidoTerceiro_, lidoQuantidade_, lidoSerie_, lidoLote_;
    bool alteracaoLimitada_ = false;
};
