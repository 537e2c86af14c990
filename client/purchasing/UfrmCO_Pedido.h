#pragma once
// The purchase order register: the buyers' orders with supplier, delivery place, carrier,
// payment condition and type; the items listed (kept by the item window), the suppliers'
// invoices received against the order, the totals the server computes, and the windows the
// order opens (links to sales orders, the quotation, the supplier, the mill's spreadsheet).

#include "client/purchasing/Aviso_Pedido_Compra.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace vx {
class DBCalcEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

// Classes of order types.
inline bool Tipo_Pedido_Produtivo(int t) { return t == 1 || t == 2 || t == 3 || t == 4 || t == 7 || t == 8 || t == 12; }
inline bool Tipo_Pedido_Troca(int t) { return t == 2 || t == 4 || t == 13 || t == 14; }
inline bool Tipo_Pedido_Fornecedor_Fixo(int t) { return t == 5 || t == 10 || t == 13 || t == 14 || t == 15; }
inline bool Tipo_Pedido_Servico(int t) { return t == 6 || t == 9 || t == 16; }
inline bool Tipo_Pedido_Complementar(int t) { return t == 8 || t == 16; }

// The header as it stood when editing began, each id with the text shown for it.
struct TValores_Atuais_Pedido {
    int ID_CO_Tipo_Pedido = 0;
    QString Descricao_ID_CO_Tipo_Pedido;
    int ID_Origem_Compra = 0;
    QString Descricao_ID_Origem_Compra;
    int ID_Terceiro = 0;
    QString Descricao_ID_Terceiro;
    int ID_Terceiro_Entrega = 0;
    QString Descricao_ID_Terceiro_Entrega;
    int ID_Transportadora = 0;
    QString Descricao_ID_Transportadora;
    int ID_Tipo_Transporte = 0;
    QString Descricao_ID_Tipo_Transporte;
    int ID_Condicao_Pagamento = 0;
    QString Descricao_ID_Condicao_Pagamento;
    double Perc_Despesa_Financeira = 0;
    double Vlr_Tot_ICMS_Complementar = 0;
    double Vlr_Tot_IPI_Complementar = 0;
    QString CO_Pedido_Observacao;

    // The ids, the three numbers and the note (trimmed) differ; the texts shown follow the ids.
    bool Difere_de(const TValores_Atuais_Pedido &Outro) const;
};

class TfrmCO_Pedido : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Pedido(QWidget *owner = nullptr);

    // Above 0: the window shows that order alone (read also as the property of that name).
    int ID_Pedido_Compra = 0;

    // ---- Operations the workflow uses ----
    // Opens the list again on the base select, on the given order or (0) its last row.
    void Reabrir_Lista_de_Pedidos(int Pedido);
    // Keeps the order in the list whatever its status now, then opens the list on it.
    void Manter_Pedido_na_Lista(int Pedido);
    void Atualizar_Totais_do_Pedido();
    void Mostrar_Pedido_Atual();

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Pedido{QStringLiteral("cdsCO_Pedido")};
    vx::ClientDataSet cdsCO_Pedido_Item{QStringLiteral("cdsCO_Pedido_Item")};
    vx::ClientDataSet cdsTipo_Pedido{QStringLiteral("cdsTipo_Pedido")};
    vx::ClientDataSet cdsStatus_Pedido{QStringLiteral("cdsStatus_Pedido")};
    vx::ClientDataSet cdsTipo_Transporte{QStringLiteral("cdsTipo_Transporte")};
    vx::ClientDataSet cdsPG_Origem_Compra{QStringLiteral("cdsPG_Origem_Compra")};
    vx::ClientDataSet cdsResponsaveis{QStringLiteral("cdsResponsaveis")};
    vx::ClientDataSet cdsNF_Recebidas{QStringLiteral("cdsNF_Recebidas")};
    vx::DataSource dsCO_Pedido_Item;
    vx::DataSource dsNF_Recebidas;

    // ---- Components ----
    QToolButton *btnPedido_Venda_Vinculado = nullptr;
    QToolButton *btnVisualizar_Cotacao = nullptr;
    QToolButton *btnExportar_Pedido_de_Compra = nullptr;
    QToolButton *btnCadastro_de_Terceiros = nullptr;
    vx::DBLookupComboBox *dblkpID_CO_Tipo_Pedido = nullptr;
    vx::DBLookupComboBox *dblkpID_Status_Pedido_Compra = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Transporte = nullptr;
    vx::DBLookupComboBox *dblkpID_Origem_Compra = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QLineEdit *edtTerceiro_Entrega = nullptr;
    QLineEdit *edtTransportadora = nullptr;
    QLineEdit *edtCondicao_Pagamento = nullptr;
    QLineEdit *edtTroca = nullptr;
    QLineEdit *edtComprador = nullptr;
    QLineEdit *edtResponsavel_Aquisicao = nullptr;
    QToolButton *btnProcura_Fornecedor = nullptr;
    QToolButton *btnProcura_Terceiro_Entrega = nullptr;
    QToolButton *btnProcura_Transportadora = nullptr;
    QToolButton *btnProcura_Condicao_Pagamento = nullptr;
    QToolButton *btnProcura_Troca = nullptr;
    QLabel *lblTroca = nullptr;
    QLabel *lblDespesa_Financeira = nullptr;
    QLabel *lblPercentual = nullptr;
    vx::DBCalcEdit *dbedtPerc_Despesa_Financeira = nullptr;
    vx::DBCalcEdit *dbedtVlr_Tot_ICMS_Complementar = nullptr;
    vx::DBCalcEdit *dbedtVlr_Tot_IPI_Complementar = nullptr;
    vx::DBCalcEdit *dbedtValor_Total_Desconto = nullptr;
    vx::DBCalcEdit *dbedtValor_Total_Acrescimo = nullptr;
    QLabel *lblVlr_Tot_ICMS_Complementar = nullptr;
    QLabel *lblVlr_Tot_IPI_Complementar = nullptr;
    vx::DBGrid *gridItens = nullptr;
    vx::DBGrid *gridNF_Recebidas = nullptr;
    QLineEdit *editLegendaPendente = nullptr;
    QLineEdit *editLegendaLiquidado = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QGroupBox *gbAprovacao = nullptr;
    QToolButton *btnProcura_Outro_Responsavel = nullptr;
    QPushButton *btnAprova_Pedido = nullptr;
    QPushButton *btnReprova_Pedido = nullptr;
    QPushButton *btnDevolver_ao_Remetente = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnProcura_FornecedorClick();
    void btnProcura_Terceiro_EntregaClick();
    void btnProcura_Condicao_PagamentoClick();
    void btnProcura_TransportadoraClick();
    void btnProcura_TrocaClick();
    void dblkpID_CO_Tipo_PedidoChange();
    void btnCadastro_de_TerceirosClick();
    void btnVisualizar_CotacaoClick();
    void btnExportar_Pedido_de_CompraClick();
    void btnPedido_Venda_VinculadoClick();
    void gridItensDblClick();

    // ---- The approval workflow (UfrmCO_Pedido_Aprovacao.cpp) ----
    void btnFinalizarClick();
    void btnAprova_PedidoClick();
    void btnReprova_PedidoClick();
    void btnDevolver_ao_RemetenteClick();
    void btnProcura_Outro_ResponsavelClick();
    // The approval buttons and the "Finalizar" button for the order shown.
    void Habilitar_Botoes_Aprovacao();
    void Exibir_Botao_Finalizar();
    // What changed in the header since editing began, one line per value (empty when only
    // the carrier changed).
    QString Texto_Alteracoes_Pedido() const;
    // The HTML page of the board's approval mail for the order shown.
    QString Corpo_EMail_Aprovacao_Diretoria();
    void Enviar_EMail_Aprovacao_Diretoria();

protected:
    bool Comportamento_Habilitar_Inclusao_Pedido_Compra_Material_Produtivo = false; // 16
    bool Comportamento_Vincular_Pedido_Finalizado = false;                          // 19
    bool Solicitacao_Incluir = false;
    bool Solicitacao_Cancelar = false;
    bool Processo_Finalizado = false;
    TValores_Atuais_Pedido Valores_Atuais_Pedido;

    // The notice of approve, reject and return, written in the compose dialog to the buyer
    // (Processo_Finalizado set when the user sent it); delivered once the server accepted.
    TAviso_Pedido_Compra Escrever_Aviso_ao_Comprador(const QString &Assunto, const QString &Texto);
    bool Usuario_Responsavel_Diretoria();
    // Approve, reject and return: the notice written, the command sent, then what goes out.
    bool Verificar_Acao_Aprovacao(const char *Sem_Comportamento, const char *Tipo_11);
    void Executar_Acao_Aprovacao(const QString &Comando, const QString &Acao, const QString &Participio, int Quebras);

    int Campo_Pedido(const char *Coluna) const; // 0 when null or no order
    void Definir_Campo(const char *Coluna, qint64 Valor); // 0 clears
    void Guardar_Valores_Atuais_Pedido();
    TValores_Atuais_Pedido Valores_do_Pedido() const;
    bool Verificar_Origem_Disponivel();
    int Quantidade_Itens_de_Cotacao();
    bool Existem_Itens_Recebidos();
    void Habilitar_Edicao(bool Editando);
    void Escolher(const QString &Janela, const std::function<void(QWidget &)> &Entradas, const char *Saida_ID, const char *Saida_Texto,
                  const char *Campo, QLineEdit *Caixa);
    void Preencher_Tipos_de_Pedido();
    void Aplicar_Layout_do_Tipo();
    void Limpar_Nomes();
    void Preencher_Nomes();
    void Abrir_Itens();
    void Abrir_NF_Recebidas();
    void Verificar_Totais();
    QString Sentenca_Base() const;

private:
    bool Reabrindo_ = false;            // the list is being opened again: one display at the end
    int Pedido_Exibido_ = -1;           // the order the last display showed
    bool Totais_Solicitados_ = false;   // its totals were asked for once already
};
