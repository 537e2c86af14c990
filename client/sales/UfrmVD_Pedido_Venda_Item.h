#pragma once
// The items of one sales order ("Itens do Pedido"): the product sold, its dimensions
// and properties as the customer ordered them, quantities, prices, taxes and commission of each item, with its delivery
// dates and their lengths below. Opened modally by the order window (to insert, change,
// delete and confirm items) and by the stock, production, dispatch and invoicing windows
// (to show one item).
//
// The window is one class over several source files:
// - UfrmVD_Pedido_Venda_Item.cpp: creation, showing, moving between items, insert, change,
//   delete, cancel, the save sequence, the available stock balance and closing;
// - one file per part of the window: UfrmVD_Pedido_Venda_Item_Produto.cpp, _Preco.cpp,
//   _Entregas.cpp, _Comprimentos.cpp, _Alteracoes.cpp and _Liquidacao.cpp fill the operations
//   declared as "hooks" below; docs/sales.md lists them.
//
// Opened by name through the registry, the public fields travel as properties of the same
// names, read when the window is shown (Pagina_Padrao as the page's object name).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDomDocument>
#include <QHash>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
} // namespace vx

class TfrmVD_Pedido_Venda_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Pedido_Venda_Item(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Pedido_Venda = 0;      // the order whose items are shown
    int ID_Pedido_Venda_Item = 0; // the item to position on (0: the first)
    // The order's type (0 when the caller does not set it): 3 makes the complementary price
    // required and editable, 6 takes the stock of lots the customer owns, 10 forbids reservations.
    int TIPO_PV = 0;
    QWidget *Pagina_Padrao = nullptr; // the page shown first (tbsItemPedido by default)
    bool Exibir_Observacao_PV = false; // shows the order's observation above the item
    // The order was just made from a quotation: a new item starts prefilled from it.
    bool Criacao_de_PV_por_Cotacao = false;
    int ID_Cotacao_Venda = 0; // the quotation the new item is linked to
    QString sDescricao_Anterior; // the material description when the current change began

    // ---- Datasets ----
    vx::ClientDataSet cdsVD_Pedido_Item{QStringLiteral("cdsVD_Pedido_Item")};
    vx::ClientDataSet cdsVD_Pedido_Item_Entrega{QStringLiteral("cdsVD_Pedido_Item_Entrega")};
    vx::ClientDataSet cdsVD_Pedido_Item_Comprimento{QStringLiteral("cdsVD_Pedido_Item_Comprimento")};
    vx::ClientDataSet cdsCQ_Tipo_Revestimento{QStringLiteral("cdsCQ_Tipo_Revestimento")};
    vx::ClientDataSet cdsCQ_Tipo_Acabamento{QStringLiteral("cdsCQ_Tipo_Acabamento")};
    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};
    vx::DataSource dsVD_Pedido_Item_Entrega;
    vx::DataSource dsVD_Pedido_Item_Comprimento;

    // ---- Components ----
    QWidget *tbsItemPedido = nullptr; // "Item do Pedido"; tbsFormulario is "Continuação..."
    // Toolbar.
    QToolButton *btnPedidos_Vinculados = nullptr;
    QToolButton *btnAlteracao_Especial_Preco = nullptr;
    QToolButton *btnSaldos_em_Estoque = nullptr;
    QToolButton *btnAlterar_Percentual_Comissao = nullptr;
    QToolButton *btnVisualizar_Cotacao = nullptr;
    QToolButton *btnDados_Cancelamento = nullptr;
    QToolButton *btnFicha_Tecnica_Produto = nullptr;
    QToolButton *btnCancelar_Item = nullptr;
    QToolButton *btnLiquidar_Item = nullptr;
    // Order observation (shown on request).
    QLabel *lblObservacao_PV = nullptr;
    QLineEdit *edtObservacao_PV = nullptr;
    // "Item do Pedido": header.
    QLineEdit *edtCliente = nullptr;
    QLabel *lblStatus_Item = nullptr;
    QLineEdit *edtStatus_Item = nullptr;
    QToolButton *btnCodigo_Material_Cliente = nullptr;
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProduto = nullptr;
    vx::DBEdit *dbedtDescricao_Material_PV = nullptr;
    // "Especificações".
    QGroupBox *gbEspecificacoes = nullptr;
    QLineEdit *edtQualidade = nullptr;
    QToolButton *btnQualidade = nullptr;
    // "Detalhes do Item".
    QGroupBox *gbDetalhes_Item = nullptr;
    vx::DBCalcEdit *dbcalcValor_Unitario_Item_PV = nullptr;
    vx::DBCalcEdit *dbcalcValor_Total_PV = nullptr;
    vx::DBCalcEdit *dbcalcQtde_Pecas_Item_PV = nullptr;
    vx::DBCalcEdit *dbcalcPreco_Complementar_Item_PV = nullptr;
    vx::DBCalcEdit *dbcalcPercentual_Comissao_Venda = nullptr;
    vx::DBCalcEdit *dbcalcICMS_Interest_Perc_FCP = nullptr;
    QLineEdit *edtCotacao = nullptr;
    QLabel *lblProduto_Fat_Transferencia = nullptr;
    QLineEdit *edtProduto_Fat_Transferencia = nullptr;
    QToolButton *btnProduto_Fat_Transferencia = nullptr;
    // Balances or cancellation.
    QGroupBox *gbSaldos = nullptr;
    QGroupBox *gbCancelamento = nullptr;
    QLineEdit *edtData_Cancelamento = nullptr;
    QLineEdit *edtMotivo_Cancelamento = nullptr;
    QLineEdit *edtResp_Cancelamento = nullptr;
    // Deliveries and lengths.
    QGroupBox *gbEntregas = nullptr;
    vx::DBGrid *dbgrEntregas = nullptr;
    QGroupBox *gbComprimentos = nullptr;
    vx::DBGrid *dbgrComprimentos = nullptr;
    // "Continuação...".
    vx::DBLookupComboBox *dblkpCod_Tipo_Revestimento = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Acabamento = nullptr;
    QLineEdit *edtEmbalagem = nullptr;
    QToolButton *btnEmbalagem = nullptr;
    QWidget *pnlMais_Elementos = nullptr; // the "Mais..." panel of the chemical composition

    // ---- Handlers ----
    void FormShow() override;
    void FormClose(bool &Fechar) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void Navegar(bool Yesno) override;
    void cdsVD_Pedido_ItemAfterScroll();
    void cdsVD_Pedido_ItemAfterInsert();
    void btnPedidos_VinculadosClick();
    void btnSaldos_em_EstoqueClick();

    // ---- Operations ----
    int Retornar_Status_do_PV();         // 0 without an order
    int Retornar_Status_do_Item();       // 0 when the item has no number yet
    int Retornar_Responsavel_Emissao_PV();
    int Retornar_Proximo_Numero_Item();  // highest + 1 (1 for the first)
    int Retornar_Tipo_do_PV();
    void Habilitar_Edicao_Item(bool Editando);
    // The product's stock outside warehouse 2 owned by the stock owner, less the open quantity
    // of the product's other active items (the current one excluded).
    vx::Decimal Retornar_Saldo_Disponivel_Produto(int ID_Produto);
    // The customer's maximum bundle weight from its technical sheet (0 without one).
    vx::Decimal Retornar_Peso_Maximo_Fardo_Cliente();

    // ---- Hooks: filled by the product, pricing, delivery, length and approved-change parts ----
    // Product, dimensions and properties, and technical sheet (UfrmVD_Pedido_Venda_Item_Produto.cpp fills
    // the descriptions, the sheet check, the quality and packaging searches and the checks).
    virtual void Carregar_Descricoes_Item();
    virtual bool Verificar_Existencia_FT_Produto();                  // after-scroll: Possui_FT_Produto
    virtual bool Verificar_Ficha_Tecnica_Cliente_Programacao();      // save step 4; false stops
    virtual bool Validar_Medidas_Conforme_Produto();                 // save step 8; false stops
    virtual void btnProdutoClick();
    virtual void btnCodigo_Material_ClienteClick();
    virtual void btnQualidadeClick();
    virtual void btnEmbalagemClick();
    virtual void btnProduto_Fat_TransferenciaClick();
    virtual void btnFicha_Tecnica_ProdutoClick();
    virtual void Montar_Descricao_Material_PV();
    virtual void Carregar_Especificacoes_do_Produto(bool Forcar);
    virtual void Limpar_Especificacoes_Item(bool Limpar_Codigo_Cliente);
    virtual void Exibir_Mais_Elementos(bool Exibir); // the "Mais Comp. Quím." panel over the other boxes
    virtual void Importar_Ficha_Tecnica_Cliente_Produto();
    virtual void Aplicar_Codigo_Material_Cliente(); // leaving the customer's code or purchase-order item
    virtual bool Validar_Quantidade_Preco_Embalagem();
    bool Verificar_Existencia_Ficha_Tecnica_Produto(int ID_Produto, const QString &Codigo_Material_Cliente);
    // Prices, taxes and commission.
    virtual void Atualizar_Aliquotas_Item(); // the rates of the item's product and operation
    virtual void Calcular_Valor_Total_Item();
    virtual bool Verificar_Exigencia_FCP();
    virtual vx::Decimal Calcular_Percentual_Comissao_Padrao();       // save step 17
    virtual void Bloquear_Preco_Cliente_Programacao();               // change step 6
    virtual void Vincular_Item_a_Cotacao();
    virtual void btnAlteracao_Especial_PrecoClick();
    virtual void btnAlterar_Percentual_ComissaoClick();
    virtual void btnVisualizar_CotacaoClick();
    // Delivery dates, lengths and their actions.
    virtual void Abrir_Entregas_do_Item();                           // after-scroll step 3
    virtual void cdsVD_Pedido_Item_EntregaAfterScroll();
    virtual bool Entregas_ou_Comprimentos_em_Edicao() const;
    virtual vx::Decimal Retornar_Quantidade_Reservada_da_Entrega();  // save step 3
    virtual bool Verificar_Total_das_Entregas();                     // closing
    virtual void btnDados_CancelamentoClick();
    // Changes of approved orders.
    virtual void Guardar_Especificacoes_Atuais();                    // change step 6
    virtual bool Verificar_Alteracao_de_Especificacoes();            // save step 10
    virtual void Definir_Reaprovacoes_Necessarias();                 // save step 15
    virtual bool Solicitar_Motivo_Alteracao_PV();                    // save step 16; false stops
    // Sends the change record of an approved order; the server writes it with the item's
    // apply that follows (docs/protocol.md). False stops the save.
    virtual bool Enviar_Alteracao_Pedido_Venda();

    // ---- Prices, taxes and commission (UfrmVD_Pedido_Venda_Item_Preco.cpp) ----
    bool Verificar_Cliente_de_Programacao_do_PV();
    bool Verificar_PV_com_Condicao_Pagamento();
    // The total follows quantity, price, pieces and "Fat. Peças" as they are left.
    void Criar_Gatilhos_do_Preco();
    // Reads the order's items again with the current select, back on the same item.
    void Reler_Itens_no_Item_Atual();
    // ---- Delivery dates: the box's editing, actions and checks (UfrmVD_Pedido_Venda_Item_Entregas.cpp) ----
    QWidget *tbEntregas = nullptr; // the box's toolbar
    QToolButton *btnExcluir_Entrega = nullptr;
    QToolButton *btnAlterar_Entrega = nullptr;
    QToolButton *btnConfirmar_Entrega = nullptr;
    QToolButton *btnCancelar_Entrega = nullptr;
    QToolButton *btnReservar = nullptr;
    QToolButton *btnResp_Cancelamento_Entrega = nullptr;
    QAbstractButton *btnConfirmar_Data_Entrega = nullptr; // the seller's final confirmation
    QAbstractButton *btnHistorico_Datas_Entrega = nullptr;
    QMenu *pmEntregas = nullptr;
    QAction *mniEfetuar_Confirmacao = nullptr;
    QAction *mniCancelar_Confirmacao = nullptr;
    QAction *mniModificar_Situacao = nullptr;
    QAction *mniLiquidar_Data_Entrega = nullptr;
    QAction *mniCancelar_Data_Entrega = nullptr;
    QAction *mniAlterar_Data_para_Entrega = nullptr;
    void Criar_Quadro_Entregas();
    void Habilitar_Edicao_Datas_Entrega(bool Editando);
    bool Editando_Datas_Entrega() const { return Editando_Datas_Entrega_; }
    int Retornar_Status_da_Entrega();
    bool Verificar_Total_das_Entregas(bool Avisar);
    bool Verificar_Aguardando_Confirmacao_Final(int Pedido, int Item, const QDate &Data);
    bool Verificar_Responsavel_ou_Representante_do_PV();
    void Travar_Data_Entrega_Confirmada();
    void btnAlterar_EntregaClick();
    void btnConfirmar_EntregaClick();
    void btnCancelar_EntregaClick();
    void btnExcluir_EntregaClick();
    void btnReservarClick();
    void btnConfirmar_Data_EntregaClick();
    void btnHistorico_Datas_EntregaClick();
    void mniEfetuar_ConfirmacaoClick();
    void mniCancelar_ConfirmacaoClick();

protected:
    bool Editando_Datas_Entrega_ = false;
    bool Percorrendo_Entregas_ = false; // the save walks the rows: no after-scroll work meanwhile
    QDate Data_da_Entrega_Atual() const; // invalid without a row or a date
    void Reler_Entregas(const QDate &Posicionar_em);
    void Voltar_Primeira_Entrega_em_Edicao();
    bool Recusar_Pecas_com_Varias_Entregas();
    // ---- end of the delivery dates ----

public:
    // ---- Lengths of a delivery date (UfrmVD_Pedido_Venda_Item_Comprimentos.cpp) ----
    QWidget *tbComprimentos = nullptr; // the box's toolbar
    QToolButton *btnExcluir_Comprimento = nullptr;
    QToolButton *btnAlterar_Comprimento = nullptr;
    QToolButton *btnConfirmar_Comprimento = nullptr;
    QToolButton *btnCancelar_Comprimento = nullptr;
    QMenu *pmComprimentos = nullptr;
    QAction *mniEliminar_Comprimento = nullptr;
    void Criar_Quadro_Comprimentos();
    void Habilitar_Edicao_Comprimentos(bool Editando);
    bool Editando_Comprimentos() const { return Editando_Comprimentos_; }
    // False for an item with its own length; else whether the product's subgroup is 5 or 6.
    bool Verificar_Permissao_Comprimentos();
    void btnAlterar_ComprimentoClick();
    void btnConfirmar_ComprimentoClick();
    void btnCancelar_ComprimentoClick();
    void btnExcluir_ComprimentoClick();
    void mniEliminar_ComprimentoClick();
    // ---- Changes of approved orders (UfrmVD_Pedido_Venda_Item_Alteracoes.cpp) ----
    // The e-mail to the people responsible when an approved item's material changes; false
    // when the user gives it up.
    bool Notificar_Alteracao_de_Especificacoes();
    // The logins of EMail_Resp_Liquid_Cancel_PV of the company as typed, and their user ids.
    QString Retornar_EMail_Resp_Liquid_Cancel_PV();
    QStringList Retornar_IDs_Resp_Liquid_Cancel_PV();
    bool Verificar_Tipo_de_PV_Indisponivel();
    // ---- The end and the moves of a delivery date (UfrmVD_Pedido_Venda_Item_Liquidacao.cpp) ----
    void mniLiquidar_Data_EntregaClick();
    void mniCancelar_Data_EntregaClick();
    void mniAlterar_Data_para_EntregaClick();
    void mniModificar_SituacaoClick();
    void btnResp_Cancelamento_EntregaClick();
    // Whether an expedition order of the current date (expedited) is on a loading not invoiced.
    bool Verificar_Expedicao_em_Carregamento();

protected:
    // The reply of a liquidation or cancellation: the pending items, the override with its
    // notice, and the rows read again.
    void Tratar_Resposta_Liquidacao_Cancelamento(QDomDocument &Comando, const QString &Resposta, bool Liquidar);

    // The order's status rules the delivery and length boxes share for a change (the refusal
    // shown, false); Outro for a status the caller decides (2 to 4).
    bool Verificar_Status_Alteracao_Entregas(int Status, bool &Outro);
    bool Editando_Comprimentos_ = false;
    void Reabrir_Comprimentos(); // the current delivery row's lengths read again
    // The item's dimensions, quality and complement as they stood when its change began (Guardar_Especificacoes_Atuais).
    vx::Decimal Espessura_PV_Atual, Largura_PV_Atual, Comprimento_PV_Atual, Base_PV_Atual, Aba_PV_Atual, Abinha_PV_Atual,
        Diametro_PV_Atual;
    QString Descricao_Qualidade_PV_Atual, Compl_Item_PV_Atual;
    // ---- end of the lengths and approved changes ----

protected:
    // The order, read when the window is shown.
    int ID_Terceiro = 0;
    int ID_Empresa_Fat_Transferencia = 0;
    // The product's dimensions (loaded with the descriptions).
    vx::Decimal Espessura_Prod_Atual, Largura_Prod_Atual, Comprimento_Prod_Atual;
    int ID_Tipo_Produto = 0;
    bool Possui_FT_Produto = false;
    // Rights read at creation.
    bool Nao_Habilitado_Para_Visualizacao_dos_Precos = false;     // 48
    bool Habilitado_para_Alterar_Preco_Item = false;              // 56
    bool Possui_Permissao_para_Alteracao_de_PV_Aprovados = false; // 53
    bool Incluir_VD_Cotacao = false;
    // The order's status when the last change of an item began (0 before any).
    int ID_Status_da_Capa_do_PV_na_Alteracao = 0;
    // Re-approvals an approved change needs, and its reason.
    bool Sera_Necessario_Refazer_Aprovacao_do_Nivel_Gerencia = false;
    bool Sera_Necessario_Refazer_Aprovacao_do_Nivel_Credito = false;
    bool Sera_Necessario_Refazer_Aprovacao_do_Nivel_Diretoria = false;
    QString Motivo_Alteracao_PV;

    // The product before the current edit began (save step 3).
    vx::Value ID_Produto_Antes_da_Edicao;
    // The last save failed: disabling the edit controls is left for the next try.
    bool Ultima_Gravacao_Falhou = false;

    vx::Field *Campo(const char *Nome) const;
    vx::Decimal Decimal_do_Campo(const char *Nome) const; // 0 when null
    int Inteiro_do_Campo(const char *Nome) const;        // 0 when null
    bool Existe_Pedido_com_Itens() const;
    int Inteiro_do_Servidor(const QString &Sentenca, int Padrao = 0);
    int Coluna_do_Pedido(const char *Coluna);
    QWidget *Controle_do_Campo(const char *Nome) const; // the data-aware control of a field
    void Criar_Gatilhos_da_Especificacao();            // the changes that compose the description again
    bool Montando_Descricao_ = false;

    void showEvent(QShowEvent *event) override;

private:
    void Criar_Pagina_Item(vx::FieldForm &form);
    void Criar_Pagina_Continuacao(vx::FieldForm &form);
    void Declarar_Campos();
    void Ler_Propriedades();
    void Posicionar_Quadros();
    bool Algo_em_Edicao() const;
    bool Gravar_Item();
    bool Excluir_Entregas_e_Comprimentos();
    void Aplicar_Regras_Exibicao();

    QHash<QString, vx::Field *> Campos_;
    QList<QWidget *> Controles_de_Edicao_;   // the search buttons and lookups enabled while editing
    QList<QWidget *> Campos_de_Preco_;       // unit price and total with their captions
    QList<QWidget *> Campos_de_Comissao_;    // the commission edit with its captions
    QList<QWidget *> Campos_de_FCP_;         // the poverty-fund edit with its captions
    QWidget *Conteudo_Item_ = nullptr;       // the first page's content (moves down under the observation)
};
