#pragma once
// The invoice window: the invoices of the current company (by default those still being worked
// on or awaiting the tax authority, and the active ones), one invoice with its items, note text
// and NF-e data, the side windows of its customer and gate record, and the buttons whose
// enabling follows the invoice's status as the server has it.
//
// Opened by name through the registry, the public fields ID_Empresa, ID_Serie and
// ID_Nota_Fiscal travel as properties of the same names, read when the window is shown: with
// all three above 0 the window shows exactly that invoice.

#include "client/invoicing/Dados_DANFE.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

class QCheckBox;
class QDomDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;

namespace vx {
class DBComboBox;
class DBGrid;
class DBMemo;
class DBDateEdit;
} // namespace vx

struct TGrupo_Carregamento;
class TfrmFA_Texto_Padrao;
class TrptFA_Impressao_DANFE;

class TfrmFA_Nota_Fiscal : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Nota_Fiscal(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Empresa = 0;
    int ID_Serie = 0;
    int ID_Nota_Fiscal = 0;
    bool Permite_Alt_Incl_Excl = false;              // behaviour 52
    bool Permite_Visualizacao_NF_Empresa_99 = false; // behaviour 76: the partner company's invoices too
    int ID_Resp_Cancelamento_NF_Fat = 0;
    QString CNPJ_CPF;
    bool Finalizacao_da_NF_Liberada_Apos_Tela_de_Observacoes_dos_PVs = false;

    // ---- Datasets ----
    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Texto{QStringLiteral("cdsFA_Nota_Fiscal_Texto")};
    vx::ClientDataSet cdsPG_Especie{QStringLiteral("cdsPG_Especie")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_NFe_Evento{QStringLiteral("cdsFA_Nota_Fiscal_NFe_Evento")};
    // The DANFE's header, items and returned goods (cdsFA_Impressao_DANFE, …), prepared for the
    // invoice shown by DANFE.Preparar before it is printed or mailed.
    TDados_DANFE DANFE;
    vx::DataSource Ds_FA_Nota_Fiscal_Item;
    vx::DataSource Ds_FA_Nota_Fiscal_Texto;
    vx::DataSource Ds_FA_Nota_Fiscal_NFe_Evento;

    // ---- Components ----
    QToolButton *btnCarregamentos_Pendentes = nullptr;
    QToolButton *btnSolicitacoes_Pendentes = nullptr;
    QToolButton *btnFinalizar = nullptr;
    QToolButton *btnCancelar_Anular = nullptr;
    QToolButton *btnDados_Cancelamento = nullptr;
    QToolButton *btnVencimentos = nullptr;
    QToolButton *btnReenviar_XML_NFe = nullptr;
    QToolButton *btnNF_de_Retorno = nullptr;
    QToolButton *btnEndereco_Entrega = nullptr;
    QToolButton *btnFicha_Tecnica_Cliente = nullptr;
    QToolButton *btnPG_Terceiro = nullptr;
    QMenu *pmImprimir = nullptr;
    QAction *mniImprimir_Etiquetas = nullptr;
    QLineEdit *edtCliente = nullptr;
    QToolButton *btnProcurar_Cliente = nullptr;
    QLineEdit *edtCondicao_Pagamento = nullptr;
    QLabel *lblPrazo_Medio_Pagamento = nullptr;
    QLineEdit *edtPrazo_Medio_Pagamento = nullptr;
    QLabel *lblDias = nullptr;
    QLineEdit *edtTransportadora = nullptr;
    QLineEdit *edtResp_Emissao = nullptr;
    QLineEdit *edtRepresentante = nullptr;
    QLineEdit *edtTexto_Padrao_Codigo = nullptr;
    QLineEdit *edtTexto_Padrao = nullptr;
    QLineEdit *edtMotorista = nullptr;
    QLineEdit *edtPlaca = nullptr;
    QToolButton *btnProcura_PT_Entrada_Saida = nullptr;
    QPushButton *btnProcura_Texto_NF = nullptr;
    QLabel *lblTroca = nullptr;
    QLineEdit *edtTroca = nullptr;
    vx::DBDateEdit *dbdeData_Emissao_NF_Fat = nullptr;
    QCheckBox *chkNF_Complementar_de_ICMS = nullptr;
    QCheckBox *chkNF_Complementar_de_IPI = nullptr;
    QCheckBox *chkNF_Frete_Substituicao_Tributaria = nullptr;
    vx::DBComboBox *cmbStatus_Faturamento = nullptr;
    vx::DBComboBox *cmbResponsavel_Frete = nullptr;
    QTabWidget *pcItens_Texto = nullptr;
    QWidget *tbsItens = nullptr;
    QWidget *tbsNFe = nullptr;
    vx::DBGrid *dbgItens = nullptr;
    vx::DBMemo *mmoTexto_Nota = nullptr;
    vx::DBGrid *dbgEventos_NFe = nullptr;
    QComboBox *cmbTipo_de_Emissao = nullptr;
    QLineEdit *edtResp_Cancelamento = nullptr;
    QLineEdit *edtICMS_Interest_UF_Origem = nullptr;
    QLineEdit *edtICMS_Interest_UF_Destino = nullptr;
    QLineEdit *edtICMS_Interest_FCP = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void btnFiltrarClick() override;
    void btnEndereco_EntregaClick();
    void btnFicha_Tecnica_ClienteClick();
    void btnPG_TerceiroClick();
    void btnProcura_PT_Entrada_SaidaClick();
    void pcItens_TextoChange();
    void btnNF_de_RetornoClick();
    // Insert, change, confirm, cancel, delete, the items and the standard text
    // (UfrmFA_Nota_Fiscal_Edicao.cpp).
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void dbgItensDblClick();
    void btnProcura_Texto_NFClick();
    void edtTexto_Padrao_CodigoExit();
    // The freight cost the freight table gives the invoice (0 when none).
    vx::Decimal Calcular_Custo_Frete_Nota_Fiscal();
    // The reduction the invoice's freight receipt allows (its difference, negated; 0 without).
    vx::Decimal Retornar_Diferenca_Custo_Frete(int ID_Recebimento);
    // The print menu (UfrmFA_Nota_Fiscal_Impressao.cpp).
    void MenuImprimir_NFClick();
    void MenuImprimir_DANFEClick();
    void MenuImprimir_Romaneio_ComprimentosClick();
    void MenuImprimir_EtiquetasClick();
    void MenuImprimir_Romaneio_de_Retorno_de_MercadoriasClick();
    // The DANFE's PDF to the customer's NF-e address and, under a special payment condition,
    // to the finance users (behaviour 174); the file is gone afterwards.
    void Enviar_DANFE_por_EMail(TrptFA_Impressao_DANFE &Danfe);
    // The invoice's quality certificates, shown when there are any (false when not).
    bool Imprimir_Certificados(bool Enviar_Email);
    // Invoice generation (UfrmFA_Nota_Fiscal_Geracao.cpp).
    void btnCarregamentos_PendentesClick();
    void btnSolicitacoes_PendentesClick();
    // Each answers whether an invoice may have been generated (the after-generation steps follow).
    bool Inserir_Nota_Fiscal_Carregamento(int ID_Carregamento, const TGrupo_Carregamento &Grupo, int ID_Empresa);
    bool Inserir_Nota_Fiscal_Solicitacao(int ID_Empresa, int ID_Solicitacao_NF);
    void Executar_Passos_Apos_Geracao();

    // Cancellation and annulment, the cancellation data, the NF-e events, the XML re-sending
    // and the titles (UfrmFA_Nota_Fiscal_Cancelamento.cpp).
    void btnCancelar_AnularClick();
    // The checks before the confirmation, each showing its message (false stops).
    bool Verificar_Cancelamento();
    // The notice to the fiscal (and financial) people; false when the user gives it up.
    bool Notificar_Cancelamento(const QString &Motivo);
    bool Notificar_Anulacao(const QString &Motivo);
    void btnDados_CancelamentoClick();
    void Abrir_Eventos_NFe();
    void dbgEventos_NFeDblClick();
    QString Retornar_Caminho_XML_Autorizado();
    void btnReenviar_XML_NFeClick();
    void btnVencimentosClick();

    // ---- Operations the other parts of the window use ----
    int Retornar_Status_Faturamento();
    void Carregar_Dados_Nota_Fiscal();
    void Reabrir_Notas_Fiscais(bool Posicionar_no_Ultimo);
    // The row-change steps: the display, items, note text and the buttons of the status.
    void Atualizar_Nota_Fiscal();
    void Atualizar_Totais_Nota_Fiscal();
    void Atualizar_CFOPs_Nota_Fiscal();
    bool Verificar_Impostos_Incompletos();
    void Mostrar_Observacoes_PV();
    // The finalisation (UfrmFA_Nota_Fiscal_Finalizacao.cpp): the checks in order, each showing
    // its message and answering false when it stops the finalisation; the command's text with
    // the instalments of the instalment window's document copied unchanged.
    void btnFinalizarClick();
    bool Verificar_Finalizacao();
    bool Verificar_Material_Improdutivo_Finalizacao();
    bool Verificar_Empresa_Faturamento_Pedido(int ID_Pedido_Venda);
    bool Verificar_Lotes_e_SubProdutos_Finalizacao(bool Entrada);
    bool Pedido_Triangular_Item_Atual();
    bool Gerar_Solicitacao_Retorno_Beneficiamento(int &Numero);
    bool Verificar_Duplicata_Minima(const QDomDocument &Vencimentos);
    QString Montar_Comando_Finalizacao(const QDomDocument &Vencimentos) const;
    // The conditions every list select adds after "and": statuses 1 and 7 only with behaviour 52,
    // and the representatives the user may see ("1 = 1" when nothing narrows the list).
    QString Montar_Filtro_Representante() const;
    void Abrir_Itens_Nota_Fiscal();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString Filtro_Nota_Finalizacao() const;
    int Contar_Finalizacao(const QString &Sentenca_SQL) const;
    qint64 Campo_NF(const char *Coluna) const;
    qint64 Campo_Item(const char *Coluna) const;
    void Criar_Menu_Impressao();
    void Alterar_Status_Impressao_Efetuada();
    void Ler_Propriedades();
    void Exibir_Prazo_Medio_Pagamento();
    // The controls a change enables, disabled again by confirm and cancel.
    void Preparar_Edicao();
    void Desabilitar_Controles_Edicao();
    void Aplicar_Texto_Padrao(TfrmFA_Texto_Padrao &Texto);
    void Preparar_Cancelamento();
    bool Notificar(bool Anulacao, const QString &Motivo);
    vx::Decimal Custo_Frete_Inicial_;
    bool Reabrindo_ = false;
    bool Permite_Comportamento_12_ = false;
};
