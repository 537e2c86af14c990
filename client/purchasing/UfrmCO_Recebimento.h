#pragma once
// The goods receipt ("AR"): the header of a supplier's invoice (supplier, series, number,
// dates, species, payment condition, freight and insurance, withholdings), its product and
// service lines kept by the item windows, and the totals and CFOPs the server writes. The
// menu opens it on the user's receipts being entered; other windows open it on one receipt or
// one supplier invoice through its public fields.

#include "client/purchasing/NFe_Recebimento.h"
#include "client/purchasing/Recebimento_Frete.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDateTime>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
using CalcEdit = DBCalcEdit;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCO_Recebimento : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Recebimento(QWidget *owner = nullptr);

    // ---- Public fields (read also as properties of the same names when shown) ----
    int ID_Numero_AR_a_Retornar = 0;     // receipt to show, of any company
    QString Serie_Nota_Fiscal_Receb;      // supplier invoice to show: series,
    int Nota_Fiscal_Receb = 0;            // number
    int ID_Terceiro_Receb = 0;            // and supplier
    int ID_Empresa_51 = 0;                // the current company's partner company
    QString Lotes_Destino_Estoque_sem_Observacao;

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Recebimento{QStringLiteral("cdsCO_Recebimento")};
    vx::ClientDataSet cdsCO_Recebimento_Item{QStringLiteral("cdsCO_Recebimento_Item")};
    vx::ClientDataSet cdsCO_Recebimento_Servico{QStringLiteral("cdsCO_Recebimento_Servico")};
    vx::ClientDataSet cdsCO_Status_Recebimento{QStringLiteral("cdsCO_Status_Recebimento")};
    vx::ClientDataSet cdsPG_Especie{QStringLiteral("cdsPG_Especie")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsCA_Entidade{QStringLiteral("cdsCA_Entidade")};
    vx::ClientDataSet cdsAuxiliar{QStringLiteral("cdsAuxiliar")};
    vx::ClientDataSet cdsAuxiliar2{QStringLiteral("cdsAuxiliar2")};
    vx::ClientDataSet cdsCO_Parametro{QStringLiteral("cdsCO_Parametro")};
    vx::ClientDataSet cdsCO_Pedido_Item{QStringLiteral("cdsCO_Pedido_Item")};
    vx::DataSource dsCO_Recebimento_Item;
    vx::DataSource dsCO_Recebimento_Servico;

    // ---- Components ----
    QToolButton *btnFinalizar = nullptr;
    QToolButton *btnCancelar_Recebimento = nullptr;
    QToolButton *btnReimprimir_Etiqueta = nullptr;
    QToolButton *ToolButton4 = nullptr;
    QToolButton *btnCadastro_de_Terceiros = nullptr;
    QToolButton *btnVencimentos = nullptr;
    QToolButton *btnNF_Vinculadas_Frete = nullptr;
    QToolButton *btnCriar_Ativo_Fixo_a_Partir_do_Recebimento = nullptr;
    QToolButton *btnProcura_Fornecedor = nullptr;
    QToolButton *btnBuscar_NF_Recebto_Inicial = nullptr;
    QToolButton *btnProcura_Cond_Pagto = nullptr;
    QToolButton *btnBuscar_Pedido_Compra_NF_Compl = nullptr;
    QToolButton *btnValor_Merc_Retorno = nullptr;
    QToolButton *btnProcura_Placa = nullptr;
    QToolButton *btnProcuraID_CContabil_RF_IR = nullptr;
    QToolButton *btnProcuraID_CContabil_RF_ISS = nullptr;
    QToolButton *btnProcuraID_CContabil_RF_INSS = nullptr;
    QToolButton *btnProcuraID_CContabil_RF_PIS = nullptr;
    QToolButton *btnProcuraID_CContabil_RF_COFINS = nullptr;
    QToolButton *btnProcuraID_CContabil_RF_CSLL = nullptr;
    vx::DBLookupComboBox *dblkpID_Status_Recebimento = nullptr;
    vx::DBLookupComboBox *dblkpID_Especie = nullptr;
    vx::DBLookupComboBox *dblkpCFOP_NF_Compl = nullptr;
    vx::DBComboBox *cmbResponsavel_Frete = nullptr;
    vx::DBEdit *dbedtSerie_NF = nullptr;
    vx::DBEdit *dbedtNumero_NF = nullptr;
    vx::DBEdit *edtPedido_Compra = nullptr;
    vx::DBDateEdit *edtData_Emissao = nullptr;
    vx::DBDateEdit *dbdeData_Chegada_NF_Receb = nullptr;
    vx::DBDateEdit *edtData_de_Entrada = nullptr;
    vx::DBCalcEdit *edtCusto_Frete_NF_Receb = nullptr;
    vx::DBCalcEdit *rxdbcInsumos_Empregados = nullptr;
    vx::DBCalcEdit *dbcalcPeso_Total_Receb = nullptr;
    vx::DBCalcEdit *dbcalcPerc_Despesa_Financeira = nullptr;
    vx::DBCalcEdit *dbcalcValor_Frete_Receb = nullptr;
    vx::DBCalcEdit *dbcalcValor_Seguro_Receb = nullptr;
    std::vector<vx::DBCalcEdit *> Retidos; // the six withheld totals: IR, ISS, INSS, PIS, COFINS, CSLL
    std::vector<vx::DBEdit *> Contas_Retencao;  // their accounts
    std::vector<QLineEdit *> Descricoes_Contas; // and the accounts' names
    vx::CalcEdit *edtValor_Total_NF = nullptr;
    vx::CalcEdit *edtValor_Total_NF_Servico = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QLineEdit *edtResp_Inclusao_Alteracao = nullptr;
    QLineEdit *edtCondicao_Pagamento = nullptr;
    QLineEdit *edtTroca = nullptr;
    QLabel *lblTroca = nullptr;
    QLineEdit *edtPlaca_Caminhao = nullptr;
    QLineEdit *edtValor_Merc_Retorno = nullptr;
    QLabel *lblPedido_Compra = nullptr;
    QLabel *lblNatureza_de_Operacao = nullptr;
    QLabel *lblLotes_Localizados = nullptr;
    QComboBox *cbLotes_Localizados = nullptr;
    QTabWidget *pcRecebimento = nullptr;
    QWidget *tbsRetencao_Fonte = nullptr;
    QGroupBox *gbTotais_Produtos = nullptr;
    QGroupBox *gbTotais_Servicos = nullptr;
    vx::DBGrid *gridProdutos = nullptr;
    vx::DBGrid *gridServicos = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnFinalizarClick();
    void btnCancelar_RecebimentoClick();
    void btnReimprimir_EtiquetaClick();
    void ToolButton4Click();
    void btnCadastro_de_TerceirosClick();
    void btnVencimentosClick();
    void btnNF_Vinculadas_FreteClick();
    void btnCriar_Ativo_Fixo_a_Partir_do_RecebimentoClick();
    void btnProcura_FornecedorClick();
    void btnBuscar_NF_Recebto_InicialClick();
    void btnProcura_Cond_PagtoClick();
    void btnBuscar_Pedido_Compra_NF_ComplClick();
    void btnValor_Merc_RetornoClick();
    void btnProcura_PlacaClick();
    void btnProcuraID_CContabil_RFClick(int Retencao); // 0 IR … 5 CSLL
    void gridProdutosDblClick();
    void gridServicosDblClick();
    void dbedtSerie_NFExit();
    void edtData_EmissaoExit();
    void dbedtNumero_NFExit();
    void edtPedido_CompraExit();
    void cdsCO_RecebimentoAfterInsert();
    void cdsCO_RecebimentoAfterScroll();

    // ---- Operations ----
    // False when the server refused the refresh (its text already shown).
    bool Atualizar_Totais();
    void Atualizar_CFOPs();
    void Abrir_Sentenca(const QString &Sentenca);

    // ---- Freight and supplier NF-e (UfrmCO_Recebimento_Frete.cpp), on the current receipt ----
    // nullopt / false after a server's refusal has been shown.
    std::optional<vx::Decimal> Calcular_Custo_Frete_Recebimento();
    std::optional<bool> Verificar_Diferenca_Custo_Frete();
    std::optional<vx::Decimal> Retornar_Diferenca_Custo_Frete_Vinculado();
    bool Verificar_Vinculo_Frete_Finalizado();
    bool Verificar_Custo_Frete_Alterado(); // the edit's plate, payer and lowering rules
    bool Verificar_Limite_Custo_Frete();   // behaviour 137
    // The finalisation's checks.
    bool Verificar_Frete_Conhecimento_Transporte();
    bool Verificar_Calculo_Frete_Finalizacao();
    bool Verificar_XML_NFe_Recebido();
    bool Verificar_NFe_com_Dois_CFOPs();
    bool Validar_Total_NF_com_XML();
    bool Validar_Impostos_NF_com_XML();

private:
    bool Solicitacao_Incluir = false;
    bool Solicitacao_Alterar = false;
    bool Permite_Cancelar_Recebimento = false;                                  // 21
    bool Permite_Inc_Alt_Excl = false;                                          // 66
    bool Permite_Alterar_Contas_de_Retencao_em_Recebimento_Ativo = false;       // 125
    bool Permite_Alterar_Custo_Frete = false;                                   // 111
    bool Permite_Alterar_Data_Entrada = false;                                  // 131
    bool Permite_Alterar_Custo_Frete_Limitado = false;                          // 137
    bool Processo_Envio_Email_Finalizado = false; // set by the finalisation's mail step
    QString Divergencias;
    int ID_Terceiro = 0;
    QDateTime Data_Vencimento;
    QString Valores_Antes_Alteracao; // freight, insurance, expense, ICMS, IPI and the withheld totals when editing began
    bool Rolando_ = false;           // the scroll refresh is running

    int Campo(const char *Coluna) const; // 0 when null or no receipt
    int Status() const { return Campo("ID_Status_Recebimento"); }
    bool Possui_Itens(bool Servicos) const;
    int Entrada_CFOP(const char *CFOP) const;
    bool Possui_Itens_Retorno_Industrializacao();
    QString Valores_Atuais() const;
    void Destravar_Cabecalho();
    void Travar_Cabecalho();
    void Habilitar_Contas(bool Sim);
    void Limpar_Descricoes();
    void Carregar_Descricoes();
    void Abrir_Itens();
    bool Itens_Podem_Abrir(bool Servicos);
    void Passar_Campos_Itens(QWidget &Janela, bool Servicos);
    void Itens_Alterados(bool Alterado);
    void Mostrar_Lotes_Localizados();
    bool Regra_Total_NF();
    void Inserir_Itens_Complementares();
    void Dados_do_Pedido_do_Lote(QString &Tipo, QString &Troca, QString &Condicao, QString &Despesa);
    QString Sentenca_Base() const;
    vx::Decimal Valor_Mercadoria_Retorno() const; // the goods returned from processing
    TRecebimento_Frete Frete_Recebimento() const; // the freight and NF-e routines' view of the receipt
    TRecebimento_NFe NFe_Recebimento() const;

    // ---- Finalisation and payable titles (UfrmCO_Recebimento_Finalizacao.cpp) ----
    friend struct TFinalizacao_Recebimento;
};
