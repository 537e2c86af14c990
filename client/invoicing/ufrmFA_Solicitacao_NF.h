#pragma once
// "Cadastro de Solicitações de Nota Fiscal": the header of an invoice request (a return, a
// shipment for processing, a transfer, a complementary invoice ...). The requester fills it in
// and its items; the tax department (behaviour 173) and the manager named in it approve it; the
// server generates the invoice. Opened from the menu, the pending approvals and the invoice item
// (ID_Solicitacao_NF_Selecionada, also read as a property: that request alone).

#include "client/shell/UfrmCadastroPadrao.h"

#include "domain/Valores_Item_NF.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmFA_Solicitacao_NF : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Solicitacao_NF(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Solicitacao_NF_Selecionada = 0;
    bool Permitidas_Alteracoes = false;

    // ---- Datasets ----
    vx::ClientDataSet cdsFA_Solicitacao_NF{QStringLiteral("cdsFA_Solicitacao_NF")};
    vx::ClientDataSet cdsFA_Solicitacao_NF_Item{QStringLiteral("cdsFA_Solicitacao_NF_Item")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsFA_Status_Solicitacao_NF{QStringLiteral("cdsFA_Status_Solicitacao_NF")};
    vx::ClientDataSet cdsPG_Destino_Venda{QStringLiteral("cdsPG_Destino_Venda")};
    vx::ClientDataSet cdsPG_Responsavel_Frete{QStringLiteral("cdsPG_Responsavel_Frete")};
    vx::ClientDataSet cdsPG_Tipo_Caminhao{QStringLiteral("cdsPG_Tipo_Caminhao")};
    vx::DataSource dsFA_Solicitacao_NF_Item;

    // ---- Components ----
    QLineEdit *edtCliente = nullptr;
    QLineEdit *edtCliente_Entrega = nullptr;
    QLineEdit *edtTransportadora = nullptr;
    QLineEdit *edtCondicao_Pagamento = nullptr;
    QLineEdit *edtResponsavel_SolNF = nullptr;
    QLineEdit *edtResp_Aprov_SolNF = nullptr;
    QLineEdit *edtResp_Aprov_DeptoFisc = nullptr;
    QLineEdit *edtConta_CPartida_Estoque = nullptr;
    QPushButton *btnProcura_Cliente = nullptr;
    QPushButton *btnProcura_Cliente_Entrega = nullptr;
    QPushButton *btnProcura_Transportadora = nullptr;
    QPushButton *btnProcura_Condicao_Pagamento = nullptr;
    QPushButton *btnProcura_Outro_Responsavel = nullptr;
    QPushButton *btnProcura_NF_Referenciada = nullptr;
    QPushButton *btnProcura_Conta_CPartida = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QPushButton *btnCancelar_Solicitacao_NF = nullptr;
    QPushButton *btnAprova_DeptoFiscal = nullptr;
    QPushButton *btnReprova_DeptoFiscal = nullptr;
    QPushButton *btnDevolver_DeptoFiscal = nullptr;
    QPushButton *btnAprova_Gerencia = nullptr;
    QPushButton *btnReprova_Gerencia = nullptr;
    QToolButton *btnCriar_Solicitacao_Reentrada = nullptr;
    QToolButton *btnDados_Cliente = nullptr;
    QToolButton *btnDados_Cliente_Entrega = nullptr;
    vx::DBComboBox *dbcboNota_Fiscal_de_Entrada = nullptr;
    vx::DBComboBox *cboCalculo_por_Capac_Tot_de_Carga = nullptr;
    vx::DBLookupComboBox *dblkpEntrada_Saida = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Solicitacao_NF = nullptr;
    vx::DBLookupComboBox *dblkpDestino_Venda = nullptr;
    vx::DBLookupComboBox *dblkpResponsavel_Frete = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Caminhao = nullptr;
    vx::DBCalcEdit *calcedtValor_Produtos = nullptr;
    vx::DBCalcEdit *calcedtValor_Nota = nullptr;
    vx::DBCalcEdit *dbcalcValor_Total_do_ICMS = nullptr;
    vx::DBCalcEdit *dbcalcValor_Total_do_IPI = nullptr;
    vx::DBCalcEdit *dbcalcTransporte_Custos_Adicionais = nullptr;
    vx::DBCalcEdit *dbcalcCapacidade_Total_de_Carga = nullptr;
    vx::DBCalcEdit *dbcalcNF_Complementar_ICMS_Aliquota = nullptr;
    vx::DBCalcEdit *dbcalcNF_Complementar_ICMS_Base = nullptr;
    vx::DBEdit *dbedtObserv_Transporte_Custos_Adic = nullptr;
    vx::DBEdit *dbedtNF_Referenciada = nullptr;
    QCheckBox *chkNF_Complementar_de_ICMS = nullptr;
    QCheckBox *chkNF_Complementar_de_IPI = nullptr;
    QCheckBox *chkNF_Frete_Substituicao_Tributaria = nullptr;
    vx::DBGrid *dbgFA_Solicitacao_NF_Item = nullptr;
    QWidget *tbsNFe_Contabilidade = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void dbgFA_Solicitacao_NF_ItemDblClick();
    void btnProcura_ClienteClick();
    void btnProcura_Cliente_EntregaClick();
    void dbcboNota_Fiscal_de_EntradaChange();
    void dblkpEntrada_SaidaChange();
    void btnProcura_Condicao_PagamentoClick();
    void btnProcura_TransportadoraClick();
    void btnProcura_Outro_ResponsavelClick();
    void dblkpTipo_CaminhaoChange();
    void chkNF_Complementar_de_ICMSClick();
    void chkNF_Complementar_de_IPIClick();
    void chkNF_Frete_Substituicao_TributariaClick();
    void btnDados_ClienteClick();
    void btnDados_Cliente_EntregaClick();
    void tbsNFe_ContabilidadeShow();
    void btnProcura_NF_ReferenciadaClick();
    void btnProcura_Conta_CPartidaClick();
    // The request's travel (ufrmFA_Solicitacao_NF_Workflow.cpp).
    void btnFinalizarClick();
    void btnAprova_DeptoFiscalClick();
    void btnReprova_DeptoFiscalClick();
    void btnDevolver_DeptoFiscalClick();
    void btnAprova_GerenciaClick();
    void btnReprova_GerenciaClick();
    void btnCancelar_Solicitacao_NFClick();
    void btnCriar_Solicitacao_ReentradaClick();

    QString Montar_SQL_Solicitacoes() const;
    QString Montar_SQL_Itens_Solicitacao() const;
    void Atualizar_Solicitacao_Atual(); // the record-change refresh
    void Atualizar_Custo_Frete_Solicitacao();
    void Reabrir_Solicitacoes(bool Ir_para_Ultimo);
    void Habilitar_Botoes_Aprovacao();
    bool Verificar_Aprovacao_Fiscal_Simplificada();
    // The products and invoice totals from the items, and the header's ICMS and IPI totals kept
    // in step with them while the request is open (ufrmFA_Solicitacao_NF_Totais.cpp).
    void Calcular_Totais_Solicitacao();
    // The request's freight (Valor_Frete_SolNF) or insurance (Valor_Seguro_SolNF) share of one
    // item, by item value; 0 when the items are worth nothing.
    static QString Sentenca_Rateio_Item(bool Seguro, qint64 Solicitacao, qint64 Item);

private:
    qint64 Inteiro(const char *Campo) const; // 0 when null or no request
    QString Texto(const char *Campo) const;
    bool Operacao_Entre(std::initializer_list<const char *> Operacoes) const; // "201 E", ...
    bool Possui_Itens() const;
    bool Inserindo() const;
    void Definir_Permissao_Alteracao(bool Permitir);
    void Definir_Responsavel_Aprovacao_Padrao();
    void Carregar_Descricoes_Capa();
    void Abrir_Operacoes(const QString &Tipo);
    void Habilitar_Controles_Edicao(bool Habilitar);
    void Habilitar_Destino(bool Exigido);
    bool Verificar_Capa();
    void Escolher_Terceiro(bool Entrega);
    void Abrir_Terceiro(const QString &Sentenca);
    void Carregar_Parametros_Beneficiamento();
    bool Verificar_Terceiro_Exterior() const;
    void Carregar_Contexto_Itens();
    vx::domain::Item_NF Item_NF_da_Linha() const; // the current row of the item grid
    QString Reduzir_Base_ICMS(qint64 Produto) const;
    vx::Decimal Valor_Rateado_Item(bool Seguro, qint64 Item) const;
    void Gravar_Totais_Capa();
    bool Verificar_Cliente_Bloqueado_Credito();
    bool Verificar_Destino_Venda_Disponivel();
    bool Aprovar_Reprovar_Solicitacao(const QString &Nivel, const QString &Confirmacao, const QString &Acao);
    void Alterar_Status_Solicitacao(int Status);
    void Enviar_Cancelamento_Solicitacao();
    // Finalisation checks; each shows its own message.
    bool Verificar_Finalizacao();
    bool Validar_Frete_Pago_por_ST();
    bool Verificar_Custo_Frete_Calculado();
    bool Verificar_Saldo_Material_Improdutivo();
    QString Verificar_Valores_Ativo_Fixo();
    bool Verificar_Classificacao_Fiscal_Itens();
    bool Comparar_Valores_NF_Referenciada();
    bool Confirmar_Lotes_de_Terceiros();
    // The notice to the requester of a rejection or return; true when it was sent.
    bool Notificar_Solicitante(const QString &Assunto, const QString &Texto, const QString &Pergunta_Sem_EMail);
    int Operacao(const char *Cfop) const; // the company's operation "101 S"

    int ID_Resp_Aprov_SolNF = 0;
    vx::Decimal Valor_Total_do_ICMS_dos_Itens;
    vx::Decimal Valor_Total_do_IPI_dos_Itens;
    QString Suspensao_ICMS_Serv_Benef;
    vx::Decimal Perc_Insumos_Serv_Beneficiamento;
    // The request's side of its items' values (destination, customer abroad), loaded with the
    // items by Calcular_Totais_Solicitacao; the grid computes each row from it.
    vx::domain::Item_NF Contexto_Itens_;
    bool Atualizando_ = false;
};
