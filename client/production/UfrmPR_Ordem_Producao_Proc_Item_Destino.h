#pragma once
// "Destinos da Ordem de Produção": the destinations of one cutting plan of one process of a
// production order. A destination sends part of the plan to a sales-order delivery (type 1),
// to the next process (2) or to stock (3) and describes the child lot made for it: dimensions,
// quantity and pieces, packaging, maximum bale weight and warehouse; a sales-order destination
// also holds the lengths the customer asked for. Destinations of an open order are deleted;
// otherwise they are cancelled.
//
// Opened by the cutting plans window only, with the public fields (or Qt properties of the same
// names) Destino_ID_OP, Destino_ID_OP_Proc, Destino_ID_OP_Proc_Item,
// Destino_ID_OP_Proc_Item_Destino_Selecionado, Destino_ID_Tipo_Processo,
// Destino_Descr_Plano_de_Corte and ID_Produto_Filho.
// Behaviours: 170 (include, alter, delete), 82 (cancel), 49 and 168 (destinations of a process
// with a processing purchase order).
//
// Confirming a destination (UfrmPR_Ordem_Producao_Proc_Item_Destino_Confirmacao.cpp) checks it
// against the child product, the sales order and the plan, creates or updates its child lot on
// the stock server, saves it and asks the server for the follow-up work: bale-sized
// destinations, the warehouse of later processes, the order's lengths, the pending quality
// certificates and the tolerances; a raw material that differs from the customer's technical
// sheet is the user's call, reported to his superior by e-mail.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

class QDomDocument;
class QGroupBox;
class QLabel;
class QLineEdit;
namespace vx {
class DBCalcEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmPR_Ordem_Producao_Proc_Item_Destino : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Ordem_Producao_Proc_Item_Destino(QWidget *owner = nullptr);

    // ---- Public fields ----
    int Destino_ID_OP = 0;
    int Destino_ID_OP_Proc = 0;
    int Destino_ID_OP_Proc_Item = 0;
    int Destino_ID_OP_Proc_Item_Destino_Selecionado = 0;
    int Destino_ID_Tipo_Processo = 0;
    QString Destino_Descr_Plano_de_Corte;
    int ID_Produto_Filho = 0;

    // ---- Window state ----
    QString Codigo_Unidade_Produto_Filho;
    QString Material_Decapado_Produto_Filho = QStringLiteral("N");
    int ID_SubGrupo_Produto_Filho = 0;
    QString Descricao_Resu_Tipo_Produto_Filho;
    int ID_Qualidade_Produto_Filho = 0;
    QString Descricao_Qualidade_Produto_Filho;
    vx::Decimal Qtde_Maxima_Permitida;
    int Qtde_Pecas_Maxima_Permitida = 0;
    QString Serie_Lote_Pai;
    int ID_Lote_Pai = 0;
    int ID_Terceiro_do_Processo = 0;
    vx::Decimal Espessura_Atual, Largura_Atual, Comprimento_Atual;
    bool Permissao_Alterar_OP_em_Pedido_Compras = false;
    bool Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial = false;
    // The confirmation's: the raw-material codes compared, the quantity saved before the edit and
    // the child lot the confirmation created (withdrawn again when the save fails).
    QString Numero_Lote_Fornecedor, Codigo_Material_Cliente;
    vx::Decimal Qtde_Antes_da_Edicao;
    QString Serie_Lote_Criado;
    int ID_Lote_Criado = 0;

    vx::ClientDataSet cdsPR_OP_Proc_Item_Destino{QStringLiteral("cdsPR_OP_Proc_Item_Destino")};
    vx::ClientDataSet cdsPR_Ordem_Producao_Proc_Item_Destino_Compr{QStringLiteral("cdsPR_Ordem_Producao_Proc_Item_Destino_Compr")};
    vx::ClientDataSet cdsPR_Tipo_Destino{QStringLiteral("cdsPR_Tipo_Destino")};
    vx::ClientDataSet cdsPR_Tipo_Processo{QStringLiteral("cdsPR_Tipo_Processo")};
    vx::ClientDataSet cdsPG_Embalagem{QStringLiteral("cdsPG_Embalagem")};
    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};
    vx::ClientDataSet cdsPG_Almoxarifado{QStringLiteral("cdsPG_Almoxarifado")};
    vx::DataSource dsPR_Ordem_Producao_Proc_Item_Destino_Compr;

    // ---- Controls ----
    QToolButton *btnCancelar_Destino = nullptr, *btnDados_Cancelamento = nullptr, *btnMateriais_em_Estoque = nullptr,
                *btnProcura_PV = nullptr;
    QToolButton *btnIncluir_Compr = nullptr, *btnAlterar_Compr = nullptr, *btnExcluir_Compr = nullptr, *btnConfirmar_Compr = nullptr,
                *btnCancelar_Compr = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Destino = nullptr, *dblkpProximo_Processo = nullptr, *dblkpPG_Embalagem = nullptr,
                         *dblkpAlmoxarifado = nullptr;
    QList<vx::DBEdit *> Medidas; // thickness, width, length, base, flange, lip, diameter
    vx::DBCalcEdit *RxDBCQuantidade = nullptr;
    QLineEdit *edtPlano_de_Corte = nullptr, *edtDescr_Processo = nullptr, *edtCliente = nullptr, *edtLote = nullptr,
              *edtDescr_Lote = nullptr;
    QLabel *lblCancelamento = nullptr, *lblUnidade_Qtde = nullptr, *lblUnidade_Peso = nullptr;
    QList<QWidget *> Controles_PV, Controles_Proximo_Processo;
    vx::DBGrid *gridComprimentos = nullptr;

    // ---- Operations ----
    void Configurar_Tipo_Destino();
    void Carregar_Dados_Produto_Filho(bool Preencher);
    void Carregar_Medidas_Produto_Filho();
    void Montar_Descricao_Lote_Filho();
    bool Verificar_Destino_Cancelavel();
    bool Verificar_Pedido_Compra_em_Recebimento();
    vx::Decimal Retornar_Quantidade_Recebida_Destino();
    void Sugerir_Quantidade_Restante();
    void Carregar_Embalagem_Item_PV();
    void Reabrir_Destinos();
    bool Validar_Medidas_Destino();
    bool Atualizar_Lote_Producao(bool Insercao);
    void Excluir_Lote_Criado();
    void Criar_Destinos_Automaticamente();
    void Atualizar_Tolerancias_Destinos();
    bool Verificar_Materia_Prima_Ficha_Tecnica();
    void Enviar_EMail_Materia_Prima();

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelar_DestinoClick();
    void btnDados_CancelamentoClick();
    void btnProcura_PVClick();
    void btnMateriais_em_EstoqueClick();
    void btnIncluir_ComprClick();
    void btnAlterar_ComprClick();
    void btnConfirmar_ComprClick();
    void btnExcluir_ComprClick();
    void btnCancelar_ComprClick();
    void dblkpAlmoxarifadoChange();
    void cdsPR_OP_Proc_Item_DestinoAfterScroll();
    void cdsPR_OP_Proc_Item_DestinoAfterInsert();
    void cdsPR_OP_Proc_Item_DestinoBeforePost();
    void cdsPR_Ordem_Producao_Proc_Item_Destino_ComprAfterInsert();

private:
    vx::Field *Campo(const char *nome) const;
    int Inteiro(const char *nome) const;
    int Destino_Atual() const;
    bool Destino_Cancelado() const;
    bool Navegando() const { return !cdsPR_OP_Proc_Item_Destino.isEditing(); }
    bool Permissao_170();
    bool Permissao_49_ou_168() const;
    int Status_Processo() const;
    int Pedido_Compra_Processo() const;
    bool Plano_de_Corte_Cancelado() const;
    void Habilitar_Medidas(bool Habilitar);
    void Controles_da_Edicao(bool Tipo, bool Proximo, bool Embalagem);
    void Botoes_Comprimentos(bool Editando_Comprimentos);
    void Aplicar_Comprimentos();
    bool Validar_Destino_Pedido_Venda();
    bool Verificar_Qtde_Programada();
    QDomDocument Comando_Lote(const QString &Raiz, bool Insercao);
    vx::Decimal Medida(int i) const;
};
