#pragma once
// The sales order window: the headers of the current company's orders (at first those pending
// for the user), one order with its items, totals and taxes, and its approval trail. Header
// editing, finalisation and approvals, changes of approved orders, returns to the issuer,
// linked orders, the cost estimate and the reserved lots are further parts of this one class:
// they add their handlers here and fill the display hooks (Exibir_…) that the display of an
// order calls.
//
// Opened by name through the registry, the public fields travel as properties of the same
// names (ID_Pedido_Venda_Inicial, Criacao_de_PV_por_Cotacao, ID_Cotacao_Venda_a_Vincular),
// read when the window is shown.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QStringList>

#include <optional>

class QCheckBox;
class QDomDocument;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class FormBuilder;
} // namespace vx

class TfrmVD_Pedido_Venda : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Pedido_Venda(QWidget *owner = nullptr);

    // ---- Public fields ----
    // Above 0: only that order of the current company is shown.
    int ID_Pedido_Venda_Inicial = 0;
    // The order was just made from a quotation: the item window opens when the window shows.
    bool Criacao_de_PV_por_Cotacao = false;
    // The quotation whose item the first item window takes over.
    int ID_Cotacao_Venda_a_Vincular = 0;

    // ---- Datasets ----
    vx::ClientDataSet cdsVD_Pedido{QStringLiteral("cdsVD_Pedido")};
    vx::ClientDataSet cdsVD_Pedido_Item{QStringLiteral("cdsVD_Pedido_Item")};
    vx::ClientDataSet cdsPG_Destino_Venda{QStringLiteral("cdsPG_Destino_Venda")};
    vx::ClientDataSet cdsPG_Responsavel_Frete{QStringLiteral("cdsPG_Responsavel_Frete")};
    vx::ClientDataSet cdsPG_Tipo_Distribuicao{QStringLiteral("cdsPG_Tipo_Distribuicao")};
    vx::ClientDataSet cdsPG_Origem_Compra{QStringLiteral("cdsPG_Origem_Compra")};
    vx::ClientDataSet cdsPG_Cond_Pagto_Item{QStringLiteral("cdsPG_Cond_Pagto_Item")};
    vx::ClientDataSet cdsAuxiliar{QStringLiteral("cdsAuxiliar")};
    vx::DataSource Ds_VD_Pedido_Item;

    // ---- Components ----
    // Toolbar.
    QToolButton *btnPedidos_Vinculados = nullptr;
    QToolButton *btnMotivo_Alteracao = nullptr;
    QToolButton *btnNotas_Fiscais = nullptr;
    QToolButton *btnConsulta_de_Saldos_em_Estoque = nullptr;
    QToolButton *btnCadastro_de_Terceiros = nullptr;
    QToolButton *btnTerceiro_para_Entrega = nullptr;
    QToolButton *btnConsulta_Lotes_Reservados = nullptr;
    QToolButton *btnAlterar_Percentual_Comissao = nullptr;
    // Header.
    vx::DBEdit *dbedID_Pedido_Venda = nullptr;
    QLineEdit *edtRepresentante = nullptr;
    QToolButton *btn_Procurar_Representante = nullptr;
    QLineEdit *edtTipo_Pedido = nullptr;
    QToolButton *btnTipo_Pedido = nullptr;
    QLineEdit *edt_Status_Pedido = nullptr;
    QLabel *lbCliente = nullptr;
    QLineEdit *edtTerceiro = nullptr;
    QToolButton *btnProcurar_Cliente = nullptr;
    QLineEdit *edtTerceiro_Entrega = nullptr;
    QToolButton *btnProcurar_Cliente_Entrega = nullptr;
    vx::DBEdit *dbedPedido_Compra_Cliente = nullptr;
    vx::DBLookupComboBox *dblkpID_Destino_Venda = nullptr;
    QLabel *lblPrazo_Medio_Pagamento = nullptr;
    QLineEdit *edtPrazo_Medio_Pagamento = nullptr;
    QLabel *lblDias = nullptr;
    vx::DBCalcEdit *dbcalcPerc_Comissao_Comprador_PV = nullptr;
    QLabel *lblID_Troca = nullptr;
    QLineEdit *edtTroca = nullptr;
    QToolButton *btn_Procura_Troca = nullptr;
    vx::DBLookupComboBox *dblkpOrigem_Compra = nullptr;
    QLabel *lbBloqueio_Credito = nullptr;
    QLabel *lblExistem_Itens_Abaixo_da_Lucratividade_Esperada = nullptr;
    QLineEdit *edtEmpresa_Fat_Transferencia = nullptr; // hidden: names the invoicing company in messages
    QToolButton *btnEmpresa_Fat_Transferencia = nullptr;
    // Items.
    vx::DBGrid *dbgr_VD_Pedido_Item = nullptr;
    // Payment, distribution, freight, notes.
    QLineEdit *edtCondicaoPagamento = nullptr;
    QToolButton *btn_Procura_Condicao_Pagamento = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Distribuicao = nullptr;
    vx::DBLookupComboBox *dblkpID_Responsavel_Frete = nullptr;
    vx::DBEdit *dbedObservacoes_PV = nullptr;
    // "Responsáveis": names, dates and each level's buttons.
    QLineEdit *edtRespEmissao = nullptr;
    QLineEdit *edtDataEmissao = nullptr;
    QLineEdit *edtRespAprovGerencia = nullptr;
    QLineEdit *edtDataAprovGerencia = nullptr;
    QLineEdit *edtRespAprovCredito = nullptr;
    QLineEdit *edtDataAprovCredito = nullptr;
    QLineEdit *edtRespAprovDiretoria = nullptr;
    QLineEdit *edtDataAprovDiretoria = nullptr;
    QToolButton *btnSelecionarRespAprovGerencia = nullptr;
    QToolButton *btnSelecionarRespAprovDiretoria = nullptr;
    QPushButton *btnAprovGerencia = nullptr;
    QPushButton *btnReprovar_Gerencia = nullptr;
    QPushButton *btnRenegociar_Gerencia = nullptr;
    QPushButton *btnAprovCredito = nullptr;
    QPushButton *btnReprovar_Credito = nullptr;
    QPushButton *btnRenegociar_Credito = nullptr;
    QPushButton *btnAprovDiretoria = nullptr;
    QPushButton *btnReprovar_Diretoria = nullptr;
    QPushButton *btnRenegociar_Diretoria = nullptr;
    QPushButton *btnDevolucao = nullptr;
    QPushButton *btnFinalizar = nullptr;
    QLabel *lblDataAprovGerencia = nullptr;
    QLabel *lblDataAprovCredito = nullptr;
    QLabel *lblDataAprovDiretoria = nullptr;
    // The minimum duplicate releases: item 0 the order's, item 1 the invoice's.
    QWidget *btn_Grupo_Valor_Min_Dupl_Liberado = nullptr;
    QToolButton *btn_Grupo_Valor_Min_Dupl_LiberadoItems0 = nullptr;
    QToolButton *btn_Grupo_Valor_Min_Dupl_LiberadoItems1 = nullptr;
    QPushButton *btnExibir_Estimativas_de_Custos_do_PV = nullptr;
    // "Totais".
    QGroupBox *gbTotais = nullptr;
    vx::DBCalcEdit *rxCalcTotalQtde = nullptr;
    vx::DBCalcEdit *rxCalcValorTotal = nullptr;
    vx::DBCalcEdit *rxCalcValorTotalGeral = nullptr;
    vx::DBCalcEdit *rxCalcValorICMS = nullptr;
    vx::DBCalcEdit *rxCalcValorIPI = nullptr;
    // "Legenda Itens".
    QLineEdit *editLegendaAtendido = nullptr;
    QLineEdit *editLegendaCancelado = nullptr;
    QLineEdit *editLegendaPendente = nullptr;
    QLineEdit *editLegendaLiquidado = nullptr;
    vx::DBEdit *dbedtData_de_Competencia = nullptr;
    QCheckBox *ckboxLiberado_Expedicao = nullptr;

    // The totals as computed for the shown order (exact; the boxes show them rounded).
    struct TTotais_Pedido {
        vx::Decimal Quantidade, Valor, IPI, ICMS, Total_Geral;
    };
    TTotais_Pedido Totais;

    // ---- Handlers ----
    void FormShow() override;
    void FormActivate();
    void Navegar(bool Yesno) override;
    // Shows the current order; the other parts call it after they change the order's state.
    virtual void cdsVD_PedidoAfterScroll();
    void btnFiltrarClick() override;
    void dbgr_VD_Pedido_ItemDblClick();
    void dbgr_VD_Pedido_ItemTitleClick(vx::Field *Column);
    void btnNotas_FiscaisClick();
    void btnConsulta_de_Saldos_em_EstoqueClick();
    void btnConsulta_Lotes_ReservadosClick(); // UfrmVD_Pedido_Venda_Lotes_Reservados.cpp
    void btnCadastro_de_TerceirosClick();
    void btnTerceiro_para_EntregaClick();
    // Changes outside the header editing: the last change's reason, the release for
    // expedition (while the header is changed) and the buyer's commission.
    void btnMotivo_AlteracaoClick();
    void ckboxLiberado_ExpedicaoClick();
    void btnAlterar_Percentual_ComissaoClick();
    // Linked orders and the cost estimate (UfrmVD_Pedido_Venda_Vinculados_Abrir.cpp).
    void btnPedidos_VinculadosClick();
    void btnExibir_Estimativas_de_Custos_do_PVClick();

    // ---- Header editing (UfrmVD_Pedido_Venda_Edicao.cpp) ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void cdsVD_PedidoAfterInsert();
    void btnProcurar_ClienteClick();
    void btnProcurar_Cliente_EntregaClick();
    void btn_Procurar_RepresentanteClick();
    void btn_Procura_Condicao_PagamentoClick();
    void btnTipo_PedidoClick();
    void btn_Procura_TrocaClick();
    void btnSelecionarRespAprovGerenciaClick();
    void btnSelecionarRespAprovDiretoriaClick();
    void cdsVD_PedidoID_Tipo_DistribuicaoChange();
    void dblkpID_Destino_VendaChange();
    void Habilitar_Edicao_Pedido(bool Editando);
    void Focar_Primeiro_Campo_Habilitado();
    bool Verificar_Existencia_FT_Cliente(qint64 ID_Terceiro);
    bool Verificar_Expedicao_Liberada();
    QString Retornar_Sigla_Estado_Terceiro(qint64 ID_Terceiro);
    QString Retornar_Nome_Fantasia_na_Empresa(qint64 ID_Terceiro);
    QString Montar_SQL_Tipos_de_Pedido() const;
    // Changes of approved orders and what follows a save.
    void Verificar_Necessidade_de_Nova_Aprovacao();
    // Asks the reason (again while blank) and sends the change record; the server holds it
    // for the apply that follows (docs/protocol.md).
    void Gravar_Alteracao_Pedido_Venda();
    void Atualizar_Expedicao();
    void Alterar_Aliquotas_Transferencia();

    // ---- Shared routines ----
    // The status of the current order as the server has it now; 0 without an order, also
    // when the order is no longer there.
    int Retornar_Status_Pedido_Venda();
    // The integer of a column of the current order (0 when empty).
    qint64 Campo_Pedido(const char *Coluna) const;
    // Reopens the orders with Sentenca_SQL_Atual, then goes to the last one or back to the
    // one shown (the first when it is gone), and shows it.
    void Atualizar_Pedidos(bool Ir_para_o_Ultimo);
    void Abrir_Itens_Pedido();
    void Limpar_Campos_Exibicao();
    void Calcular_Totais_Pedido();
    bool Verificar_Cliente_Bloqueado();
    bool Verificar_Tipo_PV_Nao_Disponivel();
    bool Verificar_Destino_Venda_Disponivel();

    // ---- Finalisation and approvals (UfrmVD_Pedido_Venda_Aprovacao.cpp) ----
    void btnFinalizarClick();
    void btnAprovGerenciaClick();
    void btnReprovar_GerenciaClick();
    void btnAprovCreditoClick();
    void btnReprovar_CreditoClick();
    void btnAprovDiretoriaClick();
    void btnReprovar_DiretoriaClick();
    void btn_Grupo_Valor_Min_Dupl_LiberadoItems0Click();
    void btn_Grupo_Valor_Min_Dupl_LiberadoItems1Click();
    // A notice written before the command it tells of, delivered only once the server accepted it.
    struct TEMail_Notificacao {
        QString Assunto, Corpo;
        QStringList IDs; // users, by id
        bool HTML = false;
    };
    // Sends the decision; with Notificacao, delivers it when the server accepted. True when
    // the server accepted.
    bool Aprovar_Reprovar_Pedido_Venda(const QString &Nivel, const QString &Mensagem, const QString &Acao, int Status,
                                       const TEMail_Notificacao *Notificacao = nullptr);
    // Sends a decision or a return: an empty reply is done; otherwise the server's
    // "mensagem_de_retorno" (or refusal) is shown and the answer is false.
    bool Enviar_Decisao_Pedido_Venda(const QDomDocument &Comando);
    bool Verificar_Permissao_Aprovacao_Diretoria();
    bool Verificar_Cadastros_na_Empresa_Faturamento();
    bool Verificar_Duplicatas_Abaixo_do_Minimo();
    bool Verificar_Itens_de_Sucata();
    vx::Decimal Retornar_Comissao_Comprador_Padrao();

    // ---- Approval e-mails and returns (UfrmVD_Pedido_Venda_EMail.cpp) ----
    // The reproval notice as the approver wrote it ("GERENCIA", "CREDITO", "DIRETORIA");
    // nothing when he gave it up, which gives up the reproval.
    std::optional<TEMail_Notificacao> Escrever_EMail_Reprovacao(const QString &Nivel);
    void Entregar_EMail(const TEMail_Notificacao &EMail);
    QString Montar_Lista_Itens_EMail();
    void Enviar_EMail_Aprovacao_Emissor();
    void Enviar_EMail_Aprovacao_sem_Assinatura(const QStringList &IDs);
    void Enviar_EMail_Provisao_Impostos();
    // The body of the tax provision e-mail (HTML) from the deliveries' per-date sums in cdsAuxiliar.
    QString Montar_EMail_Provisao_Impostos();
    // "Devolver ao Emitente" of the three levels, and "Devolver" of an approved order; the
    // e-mail is written first and delivered once the server took the order back.
    void btnRenegociar_GerenciaClick();
    void btnDevolucaoClick();
    // Sends the return with the reason; true when the server took it.
    bool Devolver_Pedido_Venda(const QString &Motivo);

protected:
    // Display hooks of the other parts of the window; until they fill them, their buttons
    // stay hidden.
    virtual void Exibir_Botoes_de_Aprovacao();
    virtual void Exibir_Liberacao_Valor_Minimo_Duplicata();
    virtual void Exibir_Botao_Estimativa_de_Custo();

    // Rights asked at creation.
    bool Possui_Permissao_para_Alteracao_de_PV_Aprovados = false; // 53
    bool Nao_Habilitado_Para_Visualizacao_dos_Precos = false;     // 48
    bool Permite_Aprovacao_PV_Nivel_Diretoria = false;            // 74
    bool Permite_Emissao_de_Tipos_de_PV_Nao_Disponiveis = false;  // 76
    bool Permite_Alterar_Percentual_Comissao = false;             // 160: "Alterar Percentual de Comissão"
    // The sales parameters' approvers (0 when not set).
    int ID_Responsavel_Gerencia = 0;
    int ID_Responsavel_Diretoria = 0;
    int ID_Responsavel_Suprimentos = 0;
    int ID_Resp_Diretoria_Compras = 0;
    int ID_Resp_Aprov_PV_de_Tipos_Nao_Disponiveis = 0;
    // Users holding behaviour 163 in the current company.
    QStringList IDs_Responsaveis_pelo_Credito_na_Empresa;
    // Set when a change of an approved order must go through that level again.
    bool Sera_Necessario_Refazer_Aprovacao_do_Nivel_Gerencia = false;
    bool Sera_Necessario_Refazer_Aprovacao_do_Nivel_Credito = false;
    bool Sera_Necessario_Refazer_Aprovacao_do_Nivel_Diretoria = false;

    void showEvent(QShowEvent *event) override;

private:
    void Carregar_Parametros_de_Venda();
    void Carregar_Responsaveis_pelo_Credito();
    QString Montar_SQL_Pedidos_Pendentes() const;
    void Carregar_Descricoes_Pedido();
    void Exibir_Lucratividade_Esperada();
    void Exibir_Prazo_Medio_Pagamento();
    bool Verificar_Consumidor_Final_Interestadual();
    vx::Decimal Calcular_ICMS_Estado_Destino();
    void Calcular_Impostos_Item(vx::ClientDataSet &Itens);
    void Abrir_Cadastro_Terceiro(qint64 ID_Terceiro);
    void Ler_Propriedades();

    bool Reabrindo_ = false; // the orders are being opened again: one display at the end
    void Definir_Campo(const char *Coluna, qint64 Valor); // 0 clears
    bool Verificar_Regras_Confirmacao();
    void Aplicar_Tipo_Pedido();
    QToolButton *Ultimo_Foco_ = nullptr; // the control a refused check sends the user to
    void Criar_Grupo_Valor_Min_Dupl_Liberado(vx::FormBuilder &Responsaveis);
    void Liberar_Valor_Min_Dupl(int Item);
    void Reprovar_Pedido_Venda(const QString &Pergunta, const QString &Nivel_EMail, const QString &Nivel, int Status);
};
