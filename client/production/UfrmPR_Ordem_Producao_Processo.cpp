/*
 * Runs the window in which the processes of one production order are listed, edited, cancelled and
 * printed. FormShow takes the order number from window properties and loads its processes into
 * cdsPR_OP_Processo; the scroll handler then brings the text boxes, buttons, cut plans and scrap
 * boxes into line with the current row. The insert, alter, confirm and cancel buttons wrap the
 * base form's handlers with permission checks, control locking and, after a successful save,
 * follow-up commands to the server. ID_Ordem_Producao goes into the queries and commands of the
 * whole window, so it has to be set before anything is loaded. Handlers that change a process,
 * such as those for cancelling it or reversing its finish, end by reloading the order and
 * returning to the same process.
 */
#include "client/production/UfrmPR_Ordem_Producao_Processo.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace Processo_OP {

// The numbers from here down to kEstornar_Finalizacao are keys given to
// frmMain->Verificar_Comportamento_Entidade, which answers whether the user may do the action.
// Changing one makes the window ask about a different permission, with no error to show for it.
constexpr int kAlterar_OP_em_Pedido_Compras = 49;
constexpr int kAlterar_Condicao_com_Recebimento_Parcial = 168;
constexpr int kAlterar_Perc_Maximo_SubProduto = 128;
constexpr int kIncluir_Alterar_Excluir_OP = 170;
constexpr int kAlterar_Recurso_Processo_Concluido = 148;
constexpr int kCancelar_Processo = 82;
constexpr int kEstornar_Finalizacao = 146;
// Compared with ID_Almoxarifado_Pai when saving. A parent lot in this warehouse is checked for use
// in other orders, or against the third party holding it, where a lot elsewhere is checked for
// free balance.
constexpr int kAlmoxarifado_Material_em_Processo = 2;
// The by-product (scrap) types: product group 6, any subgroup but 9.
constexpr int kGrupo_SubProduto = 6;
constexpr int kSubGrupo_Excluido = 9;
// Handed to the third-party search window as its list of accepted types, so the external processor
// is picked among these records.
constexpr int kTipo_Terceiro_Fornecedor = 3;

const QString kSemPermissao = QStringLiteral("Você não tem permissão para realizar esta ação!");

QString numero(const QString &texto) { return QString::number(texto.trimmed().toLongLong()); }

// Builds a command whose root is raiz, with one child element per pair in the order given, and
// sends it to SPR. The reply is not handed back, so code that has to read a refusal builds its
// document itself, as btnExcluirClick does.
void enviar(const QString &raiz, std::initializer_list<std::pair<const char *, QString>> elementos)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, raiz);
    // Element names go through fromLatin1 and should stay plain ASCII; values are already QString
    // and keep their accents.
    for (const auto &[nome, valor] : elementos)
        Adicionar_Elemento_XML(comando, QString::fromLatin1(nome), valor);
    Executar_Comando(Enviar_Comando_SPR, comando);
}

} // namespace Processo_OP

// ---- The by-product box ----

TDBCheckBox_SubProduto::TDBCheckBox_SubProduto(TfrmPR_Ordem_Producao_Processo *owner, QWidget *parent, int Posicao)
    : QCheckBox(parent), Posicao(Posicao), janela_(owner)
{
}

// Qt calls this when the user clicks or presses the box, not when code calls setChecked. That is
// what lets Marcar_SubProdutos_Gerados set the boxes from the database without sending insert or
// delete commands.
void TDBCheckBox_SubProduto::nextCheckState()
{
    // The base call flips the state first, so isChecked below gives the state the user asked for,
    // not the one before the click.
    QCheckBox::nextCheckState();
    const bool marcado = isChecked();
    // The handler may put the box back with setChecked when it refuses the change; that does not
    // come through nextCheckState again, so there is no loop.
    vx::guarded([&] { janela_->SubProduto_Alterado(*this, marcado); });
}

// ---- Creation ----

TfrmPR_Ordem_Producao_Processo::TfrmPR_Ordem_Producao_Processo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace Processo_OP;
    // The steps of this constructor depend on each other. Lookup tables are opened first because
    // the form rows and the scrap boxes are built from them, fields are declared before the
    // controls bound to them, and the dataset events are attached after the controls they touch
    // exist.
    setObjectName(QStringLiteral("frmPR_Ordem_Producao_Processo"));
    setWindowTitle(QStringLiteral("Processos da Ordem de Produção / Beneficiamento"));
    Atalhos_Somente_Habilitados = true;
    btnFiltrar->setVisible(false);
    btnImprimir->setVisible(true);

    // The cast is unchecked: the base form has to give Too_padrao a QHBoxLayout, or the builder
    // works on an object of the wrong type.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnCancelar_Processo_OP = bar.button(QStringLiteral("btnCancelar_Processo_OP"), QStringLiteral("cancelar_processo_op"),
                                         QStringLiteral("Cancelar"), [this] { btnCancelar_Processo_OPClick(); });
    btnEstornar_Finalizacao_Processo =
        bar.button(QStringLiteral("btnEstornar_Finalizacao_Processo"), QStringLiteral("estornar_finalizacao"),
                   QStringLiteral("Estornar Data de Finalização"), [this] { btnEstornar_Finalizacao_ProcessoClick(); });
    btnEventos_e_Paradas = bar.button(QStringLiteral("btnEventos_e_Paradas"), QStringLiteral("eventos_paradas"),
                                      QStringLiteral("Eventos / Paradas"), [this] { btnEventos_e_ParadasClick(); });
    btnInspecao = bar.button(QStringLiteral("btnInspecao"), QStringLiteral("inspecoes"), QStringLiteral("Inspeções"),
                             [this] { btnInspecaoClick(); });
    btnPedido_de_Compra = bar.button(QStringLiteral("btnPedido_de_Compra"), QStringLiteral("pedido_compra"),
                                     QStringLiteral("Mostrar Pedido de Compra"), [this] { btnPedido_de_CompraClick(); });
    btnDados_Cancelamento = bar.button(QStringLiteral("btnDados_Cancelamento"), QStringLiteral("dados_cancelamento"),
                                       QStringLiteral("Dados do Cancelamento"), [this] { btnDados_CancelamentoClick(); });

    menuImpressao = new QMenu(this);
    menuImpressao->setObjectName(QStringLiteral("menuImpressao"));
    // Gives every print entry the same wiring: visible text, object name and a member function run
    // inside vx::guarded. The pointer acao is captured by value because the parameter is gone by
    // the time the user triggers the entry, and passing this as context makes Qt drop the
    // connection along with the window.
    const auto item = [this](const char *nome, const char *texto, void (TfrmPR_Ordem_Producao_Processo::*acao)()) {
        // The captions contain accented letters in UTF-8, which fromLatin1 would garble; the
        // object names below are plain ASCII.
        QAction *a = menuImpressao->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nome));
        QObject::connect(a, &QAction::triggered, this, [this, acao] { vx::guarded([this, acao] { (this->*acao)(); }); });
        return a;
    };
    menuOrdem_Producao = item("menuOrdem_Producao", "Ordem Produção", &TfrmPR_Ordem_Producao_Processo::menuOrdem_ProducaoClick);
    menu_Beneficiamento_Externo = item("menu_Beneficiamento_Externo", "Ordem Beneficiamento Externo",
                                       &TfrmPR_Ordem_Producao_Processo::menu_Beneficiamento_ExternoClick);
    menu_Etiquetas = item("menu_Etiquetas", "Imprimir Etiquetas Intermediárias de Processo",
                          &TfrmPR_Ordem_Producao_Processo::menu_EtiquetasClick);
    menu_Folha_de_Ensaios = item("menu_Folha_de_Ensaios", "Imprimir Folha de Ensaios",
                                 &TfrmPR_Ordem_Producao_Processo::menu_Folha_de_EnsaiosClick);

    // ---- Lookups ----
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The lookups are read once, for the company current when the window is built. They are not
    // reread when the user moves between processes.
    Abrir_Tabela(cdsPR_Tipo_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Processo"),
                 QStringLiteral("Select * From PR_Tipo_Processo Where ID_Empresa = %1 Order By Descricao_Resumida_Processo").arg(empresa));
    Abrir_Tabela(cdsPR_Status_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Processo"),
                 QStringLiteral("Select * From PR_Status_Processo"));
    // Lists just the resources marked as available, so a process that still holds one since
    // withdrawn has no matching row here.
    Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select ID_Recurso, Descricao_Resu_Recurso From PR_Recurso Where ID_Empresa = %1"
                                "    and Recurso_Disponivel = 'S' Order By Descricao_Resu_Recurso")
                     .arg(empresa));
    // The sort by ID_Tipo_Produto fixes the position of each scrap box. Tipo_da_Caixa later finds
    // a box's type by counting rows in this same set, so reopening it with another order or filter
    // would make the boxes stand for the wrong types.
    Abrir_Tabela(cdsCE_Tipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"),
                 QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = %1    and ID_Grupo_Produto = %2"
                                "    and ID_SubGrupo_Produto <> %3 Order By ID_Tipo_Produto")
                     .arg(empresa, QString::number(kGrupo_SubProduto), QString::number(kSubGrupo_Excluido)));

    // ---- Fields, in the record's order ----
    using vx::FieldType;
    // Hidden fields get no control of their own but still belong to the record. The save rules
    // read several of them, among them ID_Pedido_Compra, ID_Expedicao, Serie_Lote_Pai and
    // ID_Terceiro_Pai.
    auto form = Formulario(cdsPR_OP_Processo);
    vx::Field *ordem = form.field({"ID_Ordem_Producao", "O.P.", FieldType::Integer, 0, vx::Required});
    vx::Field *processo = form.field({"ID_Ordem_Producao_Proc", "Processo", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *interno = form.field({"Processo_Interno", "Processo Interno", FieldType::FixedString, 1, vx::Required});
    vx::Field *terceiro = form.field({"ID_Terceiro_Processo", "Beneficiador Externo", FieldType::Integer});
    form.field({"ID_Condicao_Pagamento", "Condição de Pagamento", FieldType::Integer});
    vx::Field *tipo = form.field({"ID_Tipo_Processo", "Tipo de Processo", FieldType::Integer, 0, vx::Required});
    vx::Field *observacao = form.field({"Observacao_Processo", "Observação", FieldType::String, 100});
    form.field({"Serie_Lote_Pai", "Série do Lote Pai", FieldType::FixedString, 1, vx::Required | vx::Hidden});
    form.field({"ID_Lote_Pai", "Lote Pai", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Almoxarifado_Pai", "Almoxarifado do Lote Pai", FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.field({"ID_Terceiro_Pai", "Terceiro do Lote Pai", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *unidade = form.field({"Codigo_Unidade", "Unid.", FieldType::FixedString, 3, vx::Required});
    vx::Field *quantidade = form.field({"Qtde_Processo_Prod_Lote_Pai", "Quantidade", FieldType::BCD, 18, vx::Required});
    // Three decimals here match the rounding in Regras_de_Gravacao, so the quantity the user sees
    // is the one compared with the free balance.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *recurso = form.field({"ID_Recurso", "Recurso", FieldType::Integer, 0, vx::Required});
    vx::Field *status = form.field({"ID_Status_Processo", "Status", FieldType::Integer, 0, vx::Required});
    form.field({"Data_Inicio_Processo", "Início", FieldType::DateTime, 0, vx::Hidden});
    form.field({"Data_Finalizacao_Processo", "Finalização", FieldType::DateTime, 0, vx::Hidden});
    form.field({"Data_Conclusao_Processo", "Conclusão", FieldType::DateTime, 0, vx::Hidden});
    vx::Field *prioridade = form.field({"Prioridade_Producao_Processo", "Prioridade", FieldType::Integer, 0, vx::Required});
    form.field({"ID_Pedido_Compra", "Pedido de Compra", FieldType::Integer, 0, vx::Hidden});
    vx::Field *puxadas = form.field({"Qtde_Puxadas_Processo", "Puxadas", FieldType::Integer});
    vx::Field *diametro = form.field({"Diametro_Interno_Processo", "Diâm. Interno", FieldType::Integer});
    vx::Field *altura = form.field({"Altura_Processo", "Altura", FieldType::Integer});
    form.field({"ID_Expedicao", "Expedição", FieldType::Integer, 0, vx::Hidden});
    vx::Field *previsao = form.field({"Data_Previsao_Processo", "Data Previsão", FieldType::DateTime});
    form.field({"Motivo_Cancelamento", "Motivo do Cancelamento", FieldType::String, 100, vx::Hidden});
    form.field({"ID_Resp_Cancelamento", "Resp. Cancelamento", FieldType::Integer, 0, vx::Hidden});
    form.field({"Data_Cancelamento", "Data do Cancelamento", FieldType::DateTime, 0, vx::Hidden});
    vx::Field *inicial = form.field({"Producao_Qtde_Inicial_Lote_Pai", "Qtde. Inicial", FieldType::BCD, 18, vx::Hidden});
    inicial->setPrecision(18, 3);
    vx::Field *bruta = form.field({"Qtde_Bruta_Lote_Pai", "Quantidade Bruta", FieldType::BCD, 18});
    bruta->setPrecision(18, 3);
    bruta->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *pecas = form.field({"Qtde_Pecas_Lote_Pai", "Peças", FieldType::Integer});
    vx::Field *fardos = form.field({"Qtde_Fardos_Lote_Pai", "Fardos", FieldType::Integer});
    vx::Field *percentual = form.field({"Perc_Maximo_Geracao_SubProduto", "% Máx. Sucata", FieldType::BCD, 6});
    percentual->setPrecision(6, 2);
    percentual->setDisplayFormat(QStringLiteral(",0.00"));

    // ---- Form page ----
    auto linha1 = form.row();
    // Both keys are filled by code, in cdsPR_OP_ProcessoAfterInsert, so their boxes are shown but
    // closed to typing.
    linha1.edit(ordem, QStringLiteral("dbedtID_Ordem_Producao"))->setEnabled(false);
    linha1.edit(processo, QStringLiteral("dbedtID_Ordem_Producao_Proc"))->setEnabled(false);
    dblkpTipo_Processo = linha1.lookup(tipo, cdsPR_Tipo_Processo, QStringLiteral("ID_Tipo_Processo"),
                                       QStringLiteral("Descricao_Resumida_Processo"), QStringLiteral("dblkpTipo_Processo"));
    cbProcesso_Interno = linha1.yesNo(interno, QStringLiteral("cbProcesso_Interno"));
    // Switching between internal and external takes effect at once: the search buttons, the
    // forecast date, the resource and the required fields are worked out again while the user is
    // still editing.
    cbProcesso_Interno->onChange = [this] { Configurar_Processo_Interno_Externo(); };
    dblkpPR_Status_Processo = linha1.lookup(status, cdsPR_Status_Processo, QStringLiteral("ID_Status_Processo"),
                                            QStringLiteral("Descricao_Status_Processo"), QStringLiteral("dblkpPR_Status_Processo"));
    // The status is not chosen by the user. A new process gets 1 in the insert handler, and any
    // other value comes from the record as read.
    dblkpPR_Status_Processo->setEnabled(false);
    dbedtPrioridade = linha1.edit(prioridade, QStringLiteral("dbedtPrioridade"));
    linha1.stretch();

    // The three search buttons all show the same three dots, so the hint is what tells the user
    // which one is which.
    const auto botaoProcura = [](vx::FormBuilder &b, const char *nome, const char *dica) {
        auto *botao = b.add<QToolButton>(QString::fromLatin1(nome), nullptr, QString::fromUtf8(dica));
        botao->setText(QStringLiteral("..."));
        vx::setHint(botao, QString::fromUtf8(dica));
        return botao;
    };
    auto linha2 = form.row();
    // This box and the other read-only ones are not bound to fields. Mostrar_Processo fills them
    // from one query, so code that changes the lot keys has to call it or the window keeps showing
    // the previous lot.
    edtLote_Pai = Caixa_Somente_Leitura(linha2.layout(), QStringLiteral("Lote Pai"), QStringLiteral("edtLote_Pai"));
    edtDescr_Lote_Pai = Caixa_Somente_Leitura(linha2.layout(), QStringLiteral("Descrição do Lote Pai"), QStringLiteral("edtDescr_Lote_Pai"));
    // Measured in letters of the current font instead of pixels, so the box keeps room for about
    // the same text when the font size changes.
    edtDescr_Lote_Pai->setMinimumWidth(edtDescr_Lote_Pai->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('M'))));
    btnProcura_Lote = botaoProcura(linha2.layout(), "btnProcura_Lote", "Procurar Lote");
    vx::onClick(btnProcura_Lote, [this] { btnProcura_LoteClick(); });
    RxDBCQtde_Processo = linha2.calc(quantidade, QStringLiteral("RxDBCQtde_Processo"));
    RxDBCQtde_Processo->setDisplayFormat(QStringLiteral("####0.000"));
    RxDBCQtde_Processo->setDotAsComma(true);
    // The unit belongs to the parent lot and arrives with it, from the order's initial lot or from
    // the lot search.
    linha2.edit(unidade, QStringLiteral("dbedtCodigo_Unidade"))->setReadOnly(true);
    linha2.stretch();

    auto linha3 = form.row();
    edtAlmox_Pai = Caixa_Somente_Leitura(linha3.layout(), QStringLiteral("Almoxarifado"), QStringLiteral("edtAlmox_Pai"));
    edtTerceiro_Pai = Caixa_Somente_Leitura(linha3.layout(), QStringLiteral("Terceiro do Lote Pai"), QStringLiteral("edtTerceiro_Pai"));
    edtTerceiro_Pai->setMinimumWidth(edtTerceiro_Pai->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))));
    RxDBCQtde_Bruta = linha3.calc(bruta, QStringLiteral("RxDBCQtde_Bruta"));
    RxDBCQtde_Bruta->setDisplayFormat(QStringLiteral("####0.000"));
    RxDBCQtde_Bruta->setDotAsComma(true);
    dbedtQtde_Pecas = linha3.edit(pecas, QStringLiteral("dbedtQtde_Pecas"));
    dbedtQtde_Fardos = linha3.edit(fardos, QStringLiteral("dbedtQtde_Fardos"));
    linha3.stretch();

    auto linha4 = form.row();
    dblkpRecurso = linha4.lookup(recurso, cdsPR_Recurso, QStringLiteral("ID_Recurso"), QStringLiteral("Descricao_Resu_Recurso"),
                                 QStringLiteral("dblkpRecurso"));
    dbedtQtde_Puxadas = linha4.edit(puxadas, QStringLiteral("dbedtQtde_Puxadas"));
    dbedtDiametro_Interno = linha4.edit(diametro, QStringLiteral("dbedtDiametro_Interno"));
    dbedtAltura = linha4.edit(altura, QStringLiteral("dbedtAltura"));
    RxDBCPerc_Maximo_SubProduto = linha4.calc(percentual, QStringLiteral("RxDBCPerc_Maximo_SubProduto"));
    RxDBCPerc_Maximo_SubProduto->setDisplayFormat(QStringLiteral(",0.00"));
    RxDBCPerc_Maximo_SubProduto->setDotAsComma(true);
    linha4.stretch();

    auto linha5 = form.row();
    // No control is bound to ID_Terceiro_Processo. This box shows the name, and the search button
    // beside it writes the field.
    edtTerc_BenefExterno =
        Caixa_Somente_Leitura(linha5.layout(), QStringLiteral("Beneficiador Externo"), QStringLiteral("edtTerc_BenefExterno"));
    edtTerc_BenefExterno->setMinimumWidth(edtTerc_BenefExterno->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))));
    btnProcura_Terceiro = botaoProcura(linha5.layout(), "btnProcura_Terceiro", "Procurar Beneficiador Externo");
    vx::onClick(btnProcura_Terceiro, [this] { btnProcura_TerceiroClick(); });
    edtCondicaoPagamento =
        Caixa_Somente_Leitura(linha5.layout(), QStringLiteral("Condição de Pagamento"), QStringLiteral("edtCondicaoPagamento"));
    btn_Procura_Condicao_Pagamento = botaoProcura(linha5.layout(), "btn_Procura_Condicao_Pagamento", "Procurar Condição de Pagamento");
    vx::onClick(btn_Procura_Condicao_Pagamento, [this] { btn_Procura_Condicao_PagamentoClick(); });
    dbdeData_Previsao = linha5.date(previsao, QStringLiteral("dbdeData_Previsao"));
    linha5.stretch();
    (void)terceiro;

    auto linha6 = form.row();
    dbedtObservacao = linha6.edit(observacao, QStringLiteral("dbedtObservacao"));
    dbedtObservacao->setMinimumWidth(dbedtObservacao->fontMetrics().horizontalAdvance(QString(60, QLatin1Char('M'))));
    linha6.stretch();

    gbSucatas = form.layout().add(QStringLiteral("gbSucatas"), new QGroupBox(QStringLiteral("Sucatas geradas pelo Processo")));
    // Needs both the group box created just above, which becomes the parent of the boxes, and the
    // open table of by-product types.
    Criar_Caixas_SubProduto();

    // These names match the select list in Carregar_Planos_de_Corte. A new grid column needs the
    // field here, the column in that query and an entry in setColumns.
    vx::declareFields(cdsPR_OP_Proc_Item, {{"ID_Ordem_Producao_Proc_Item", "Item", FieldType::Integer},
                                           {"Descricao_Plano_Corte", "Plano de Corte", FieldType::String, 100},
                                           {"Quantidade_Proc_Item", "Quantidade", FieldType::BCD},
                                           {"Codigo_Unidade", "Unid.", FieldType::String, 3},
                                           {"Qtde_Pecas_Proc_Item", "Peças", FieldType::Integer},
                                           {"Descricao_Produto", "Produto Gerado", FieldType::String, 100}});
    cdsPR_OP_Proc_Item.fieldByName(QStringLiteral("Quantidade_Proc_Item"))->setDisplayFormat(QStringLiteral("####0.000"));
    dsPR_OP_Proc_Item.setDataSet(&cdsPR_OP_Proc_Item);
    // The grid is among the last controls made, and its pointer doubles as the sign that the form
    // is built: cdsPR_OP_ProcessoAfterScroll and Configurar_Processo_Interno_Externo return at
    // once while it is null. A control they use that is created after this point would escape that
    // guard.
    dbgItens = form.layout().add(QStringLiteral("dbgItens"), new vx::DBGrid(&dsPR_OP_Proc_Item),
                                 QStringLiteral("Planos de Corte / Beneficiamento"));
    dbgItens->setReadOnly(true);
    dbgItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgItens->setColumns({
        {QStringLiteral("ID_Ordem_Producao_Proc_Item"), QStringLiteral("Item")},
        {QStringLiteral("Descricao_Plano_Corte"), QStringLiteral("Plano de Corte")},
        {QStringLiteral("Quantidade_Proc_Item"), QStringLiteral("Quantidade")},
        {QStringLiteral("Codigo_Unidade"), QStringLiteral("Unid.")},
        {QStringLiteral("Qtde_Pecas_Proc_Item"), QStringLiteral("Peças")},
        {QStringLiteral("Descricao_Produto"), QStringLiteral("Produto Gerado")},
    });
    dbgItens->onDoubleClick = [this] { vx::guarded([this] { dbgItensDblClick(); }); };

    // Attached only now because the handlers write to controls. AfterInsert fills the defaults of
    // a new process, and AfterScroll redraws what depends on the current row.
    cdsPR_OP_Processo.afterInsert = [this](vx::ClientDataSet &) { cdsPR_OP_ProcessoAfterInsert(); };
    cdsPR_OP_Processo.afterScroll = [this](vx::ClientDataSet &) { cdsPR_OP_ProcessoAfterScroll(); };
    cdsPR_OP_Processo.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };

    // Opened for order 0, which gives the record set its structure before FormShow brings the
    // number of the order to show.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo"),
                   QStringLiteral("Select * From PR_Ordem_Producao_Processo Where ID_Ordem_Producao = 0"));

    // These three permissions are read once and kept for the life of the window. The ones for
    // insert, alter, delete, cancel and finish reversal are asked again at each use.
    Permissao_Alterar_OP_em_Pedido_Compras = frmMain->Verificar_Comportamento_Entidade(kAlterar_OP_em_Pedido_Compras, false);
    Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial =
        frmMain->Verificar_Comportamento_Entidade(kAlterar_Condicao_com_Recebimento_Parcial, false);
    Permite_Alterar_Percentual_Maximo_Geracao_SubProduto =
        frmMain->Verificar_Comportamento_Entidade(kAlterar_Perc_Maximo_SubProduto, false);
    // The window starts locked; btnIncluirClick and btnAlterarClick open the fields when an edit
    // begins.
    Habilitar_Campos_Processo(false);
    // Called directly, so the buttons and boxes fit the starting state without relying on the
    // opening to fire a scroll event.
    cdsPR_OP_ProcessoAfterScroll();
}

// Looks the field up in the current record on each call. After a reload or a move of the cursor
// the same call refers to another process, so values needed across a reload are copied to locals
// first, as the handlers below do with the process number.
vx::Field *TfrmPR_Ordem_Producao_Processo::Campo(const char *nome) const
{
    return cdsPR_OP_Processo.fieldByName(QString::fromLatin1(nome));
}

int TfrmPR_Ordem_Producao_Processo::Inteiro(const char *nome) const
{
    const vx::Field *f = Campo(nome);
    // Null reads as 0, which lets the id checks treat "none" and "zero" alike: a process without a
    // purchase order gives 0 for ID_Pedido_Compra. Where the difference matters, as for the dates,
    // the code asks Campo(...)->isNull() instead.
    return f->isNull() ? 0 : int(f->asInteger());
}

bool TfrmPR_Ordem_Producao_Processo::Externo() const
{
    // Only N, in either case and with spaces around it ignored, makes a process external. Anything
    // else, an empty value included, counts as internal.
    return Campo("Processo_Interno")->asString().trimmed().toUpper() == QLatin1String("N");
}

// Gives the number of the current process, with 0 standing for none; the handlers test for that
// before acting. An empty set being edited is not "none": while the first process of an order is
// inserted, the number set by the insert handler is returned.
int TfrmPR_Ordem_Producao_Processo::Processo_Atual() const
{
    const vx::ClientDataSet &ds = cdsPR_OP_Processo;
    if (!ds.active() || (ds.isEmpty() && !ds.isEditing()))
        return 0;
    return Inteiro("ID_Ordem_Producao_Proc");
}

int TfrmPR_Ordem_Producao_Processo::Status_Processo() const
{
    // Gives 0 when there is no record, so each comparison with a status from 1 to 4 fails and the
    // actions tied to those statuses stay hidden or closed.
    return Processo_Atual() == 0 && !cdsPR_OP_Processo.isEditing() ? 0 : Inteiro("ID_Status_Processo");
}

int TfrmPR_Ordem_Producao_Processo::Retornar_Status_Ordem_Producao() const
{
    // The leading :: picks the free function of the same name. Without it the name would find this
    // method, which takes no argument.
    return ::Retornar_Status_Ordem_Producao(ID_Ordem_Producao);
}

// ---- Showing ----

void TfrmPR_Ordem_Producao_Processo::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The caller sets both values as properties when it opens the window. They have to be taken
    // before the load below, which builds its query from the order and looks for the selected
    // process.
    vx::takeProperty(this, "ID_Ordem_Producao", ID_Ordem_Producao);
    vx::takeProperty(this, "ID_Ordem_Producao_Proc_Selecionado", ID_Ordem_Producao_Proc_Selecionado);
    Carregar_Processos_da_Ordem();
}

// Used for the first load and for each refresh. It reads all processes of the order, moves to
// ID_Ordem_Producao_Proc_Selecionado and redraws the window, so a caller that wants a certain row
// sets that member first.
void TfrmPR_Ordem_Producao_Processo::Carregar_Processos_da_Ordem()
{
    // Kept without a sort clause, which is added just for the reopening below. The base form's two
    // statement members therefore hold the plain select with its filter.
    Sentenca_SQL_Padrao = QStringLiteral("Select * From PR_Ordem_Producao_Processo Where ID_Ordem_Producao = %1 and ID_Empresa = %2")
                              .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(frmMain->Empresa_Atual));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPR_OP_Processo, Sentenca_SQL_Padrao + QStringLiteral(" Order By ID_Ordem_Producao_Proc"));
    // With 0 there is nothing to look for, and the cursor stays where the reopening left it. That
    // is how the window behaves when no process was asked for, or after a deletion.
    if (ID_Ordem_Producao_Proc_Selecionado > 0)
        cdsPR_OP_Processo.locate(QStringLiteral("ID_Ordem_Producao_Proc"), vx::Value(qint64(ID_Ordem_Producao_Proc_Selecionado)));
    // Runs also when locate was skipped or found nothing, so the boxes and buttons do not keep
    // showing a row from before the reload.
    cdsPR_OP_ProcessoAfterScroll();
}

// Remembers the process by its number, not by its row, because rows may have come or gone on the
// server in the meantime. With no current process it stores 0 and the reload selects none.
void TfrmPR_Ordem_Producao_Processo::Posicionar_e_Recarregar()
{
    ID_Ordem_Producao_Proc_Selecionado = Processo_Atual();
    Carregar_Processos_da_Ordem();
}

void TfrmPR_Ordem_Producao_Processo::Mostrar_Processo()
{
    // The order of this array is the order of the columns in the query below: lot number, lot
    // description, third party of the lot, warehouse, external processor, payment term. A column
    // moved in one place has to be moved in the other.
    QLineEdit *caixas[] = {edtLote_Pai, edtDescr_Lote_Pai, edtTerceiro_Pai, edtAlmox_Pai, edtTerc_BenefExterno, edtCondicaoPagamento};
    Vetor_Dinamico_Padrao linha;
    const bool comRegistro = Processo_Atual() != 0 || cdsPR_OP_Processo.isEditing();
    const QString serie = comRegistro ? Campo("Serie_Lote_Pai")->asString().trimmed() : QString();
    // With no lot series the query is skipped and all six boxes are cleared, as happens for a
    // second or later process whose lot has not been chosen yet.
    if (!serie.isEmpty()) {
        const auto id = [this](const char *campo) { return vx::sqlNumber(Inteiro(campo)); };
        // The names come from scalar subqueries, not joins. A process with no external processor
        // or payment term searches for id 0 and gets an empty column there, while the row of the
        // lot itself still comes back.
        linha = Select_Generico_Linha_SPR(
            QStringLiteral("Select %1, L.Descricao_Lote,"
                           " (Select T.Razao_Social From PG_Terceiro T Where T.ID_Terceiro = %2),"
                           " (Select A.Nome_Almoxarifado From PG_Almoxarifado A Where A.ID_Almoxarifado = %3),"
                           " (Select B.Razao_Social From PG_Terceiro B Where B.ID_Terceiro = %4),"
                           " (Select C.Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento C Where C.ID_Condicao_Pagamento = %5)"
                           "  From CE_Lote L  Where L.ID_Empresa = %6    and L.Serie_Lote = %7    and L.ID_Lote = %8")
                .arg(Numero_de_Lote_Producao(QStringLiteral("L.Serie_Lote"), QStringLiteral("L.ID_Lote")), id("ID_Terceiro_Pai"),
                     id("ID_Almoxarifado_Pai"), id("ID_Terceiro_Processo"), id("ID_Condicao_Pagamento"),
                     vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), id("ID_Lote_Pai")));
    }
    // A lot that is not found gives fewer columns than there are boxes. Testing the size first
    // keeps at() within range and clears the boxes instead.
    const bool achou = linha.size() >= int(std::size(caixas));
    for (std::size_t i = 0; i < std::size(caixas); ++i)
        caixas[i]->setText(achou ? linha.at(int(i)).trimmed() : QString());
}

// Central refresh for the current row, run by the scroll event and also called directly after
// loads and cancels. It queries the server several times, so moving from row to row costs one set
// of queries each.
void TfrmPR_Ordem_Producao_Processo::cdsPR_OP_ProcessoAfterScroll()
{
    if (!dbgItens)
        return;
    Mostrar_Processo();
    const int status = Status_Processo();
    // Decides the print menu. With status 1 or 2 the order, label and test sheet entries show, and
    // the external order too if the process is external; with status 3 only the test sheet
    // remains; with 4 or with no process none is left.
    const bool aberto = status == 1 || status == 2;
    btnImprimir->setVisible(true);
    menuOrdem_Producao->setVisible(aberto);
    menu_Etiquetas->setVisible(aberto);
    menu_Beneficiamento_Externo->setVisible(aberto && Externo());
    menu_Folha_de_Ensaios->setVisible(aberto || status == 3);
    const bool temProcesso = Processo_Atual() != 0;
    // The cheap tests come first: && stops at the first false one, so the order status and the
    // cancellability query are asked only for an open process and a user with the permission. The
    // order itself also has to be past status 1.
    btnCancelar_Processo_OP->setVisible(temProcesso && aberto
                                        && frmMain->Verificar_Comportamento_Entidade(Processo_OP::kCancelar_Processo, false)
                                        && Retornar_Status_Ordem_Producao() != 1 && Verificar_Processo_Cancelavel());
    btnDados_Cancelamento->setEnabled(status == 4);
    // A finish can be reversed only while the finish date is filled and the conclusion date is
    // still empty. The two fields are read last, once it is known that there is a process.
    btnEstornar_Finalizacao_Processo->setVisible(temProcesso
                                                 && frmMain->Verificar_Comportamento_Entidade(Processo_OP::kEstornar_Finalizacao, false)
                                                 && !Campo("Data_Finalizacao_Processo")->isNull()
                                                 && Campo("Data_Conclusao_Processo")->isNull());
    Carregar_Planos_de_Corte();
    Marcar_SubProdutos_Gerados();
    // Ticking a box sends a command for the process at once, outside the edit, so the boxes are
    // closed while the record is being edited.
    Habilitar_SubProdutos(!cdsPR_OP_Processo.isEditing());
}

// Fills the lower grid with the items of the current process. With no process the number is 0, no
// item matches and the grid is emptied, which clears the plans of the previous row.
void TfrmPR_Ordem_Producao_Processo::Carregar_Planos_de_Corte()
{
    // The left outer join keeps an item in the list even when its product is missing; its product
    // column is then empty.
    const QString sentenca =
        QStringLiteral("Select A.ID_Ordem_Producao_Proc_Item, A.Descricao_Plano_Corte, A.Quantidade_Proc_Item, A.Codigo_Unidade,"
                       " A.Qtde_Pecas_Proc_Item, B.Descricao_Produto"
                       "  From PR_Ordem_Producao_Proc_Item A"
                       "  Left Outer Join CE_Produto B On B.ID_Produto = A.ID_Produto_Filho"
                       "  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2"
                       "  Order By A.ID_Ordem_Producao_Proc_Item")
            .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(Processo_Atual()));
    // The first call opens the set and binds it to its provider; later calls just change the
    // statement of the set already open.
    if (cdsPR_OP_Proc_Item.active())
        Reabrir_Tabela(cdsPR_OP_Proc_Item, sentenca);
    else
        Abrir_Tabela(cdsPR_OP_Proc_Item, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item"), sentenca);
}

// ---- By-products ----

void TfrmPR_Ordem_Producao_Processo::Criar_Caixas_SubProduto()
{
    // Boxes are placed by hand from left to right, starting at 7 with a gap of 8. If the first is
    // 60 wide, the second starts at 7 + 60 + 8 = 75.
    int esquerda = 7;
    int posicao = 0;
    for (cdsCE_Tipo_Produto.first(); !cdsCE_Tipo_Produto.eof(); cdsCE_Tipo_Produto.next()) {
        // The box gets the counter before it is raised and the object name uses it after, so the
        // first box has Posicao 0 and is called chkSubProduto_1. Tipo_da_Caixa depends on the
        // position starting at 0.
        auto *caixa = new TDBCheckBox_SubProduto(this, gbSucatas, posicao++);
        caixa->setObjectName(QStringLiteral("chkSubProduto_%1").arg(posicao));
        caixa->setText(cdsCE_Tipo_Produto.fieldByName(QStringLiteral("Descricao_Tipo_Produto"))->asString().trimmed());
        // Side by side, each as wide as its caption.
        caixa->setGeometry(esquerda, 15, caixa->sizeHint().width(), caixa->sizeHint().height());
        esquerda += caixa->width() + 8;
        Sucatas_Cadastradas.push_back(caixa);
    }
    // The group is not in a layout that could measure it, so its size is set here: the end of the
    // last box plus a margin of 7, up to 1200 wide. With no types registered, 16 stands in for the
    // height of a box.
    gbSucatas->setMinimumSize(std::min(esquerda + 7, 1200), 22 + (Sucatas_Cadastradas.empty() ? 16 : Sucatas_Cadastradas[0]->sizeHint().height()));
}

// Ticks a box when at least one item of the process produces something of that type. It runs one
// count per box; without a process it runs none and clears them all.
void TfrmPR_Ordem_Producao_Processo::Marcar_SubProdutos_Gerados()
{
    const int processo = Processo_Atual();
    for (TDBCheckBox_SubProduto *caixa : Sucatas_Cadastradas) {
        bool gerado = false;
        // An item carries a product, not a type, so the query goes through CE_Produto to compare
        // the type. An empty reply converts to 0 and leaves the box unticked.
        if (processo > 0)
            gerado = Select_Generico_Valor_SPR(
                         QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Proc_Item A, CE_Produto B  Where A.ID_Empresa = %1"
                                        "    and A.ID_Ordem_Producao = %2    and A.ID_Ordem_Producao_Proc = %3"
                                        "    and B.ID_Produto = A.ID_Produto_Filho    and B.ID_Tipo_Produto = %4")
                             .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(processo),
                                  vx::sqlNumber(Tipo_da_Caixa(*caixa))))
                         .trimmed()
                         .toLongLong()
                     > 0;
        caixa->setChecked(gerado);
    }
}

// Moves the cursor of cdsCE_Tipo_Produto, which is shared. Calling it inside a loop over that same
// set would upset the loop; Marcar_SubProdutos_Gerados walks the vector of boxes instead.
int TfrmPR_Ordem_Producao_Processo::Tipo_da_Caixa(const TDBCheckBox_SubProduto &Caixa)
{
    // The box of the n-th row of the types stands for that row.
    cdsCE_Tipo_Produto.first();
    // Position 0 stays on the first row and position 2 steps twice to reach the third. The
    // end-of-set test stops the walk if there are fewer rows than that.
    for (int i = 0; i < Caixa.Posicao && !cdsCE_Tipo_Produto.eof(); ++i)
        cdsCE_Tipo_Produto.next();
    return int(cdsCE_Tipo_Produto.fieldByName(QStringLiteral("ID_Tipo_Produto"))->asInteger());
}

void TfrmPR_Ordem_Producao_Processo::Habilitar_SubProdutos(bool Habilitar)
{
    // Qt disables the children of a disabled group box, so one call covers all the boxes without
    // touching their ticks.
    gbSucatas->setEnabled(Habilitar);
}

// Called after the box has already changed on screen, so a refusal has to put it back. Unticking
// deletes the by-product on the server; ticking asks for a product and inserts it. Both act at
// once, with no confirm button.
void TfrmPR_Ordem_Producao_Processo::SubProduto_Alterado(TDBCheckBox_SubProduto &Caixa, bool Marcado)
{
    const int processo = Processo_Atual();
    // A by-product hangs on a saved process. With none, or with the record being edited, the click
    // is undone and nothing is sent.
    if (processo <= 0 || cdsPR_OP_Processo.isEditing()) {
        Caixa.setChecked(!Marcado);
        return;
    }
    const int tipo = Tipo_da_Caixa(Caixa);
    if (!Marcado) {
        // The command names the product type, not one item, because the box stands for the whole
        // type.
        Processo_OP::enviar(QStringLiteral("excluir_subproduto_op"),
                            {{"id_ordem_producao", QString::number(ID_Ordem_Producao)},
                             {"id_ordem_producao_proc", QString::number(processo)},
                             {"id_empresa", QString::number(frmMain->Empresa_Atual)},
                             {"id_tipo_produto", QString::number(tipo)}});
        Carregar_Planos_de_Corte();
        return;
    }
    // Stays 0 if the selection window is closed without a choice. The second callback below copies
    // the choice out of the window, since its properties are not available after open returns.
    int produto = 0;
    QString descricao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPR_Seleciona_Sucata"), this, [&](QWidget &w) { w.setProperty("ID_Tipo_Produto", tipo); },
        [&](QWidget &w) {
            if (!w.property("Produto_Selecionado").toBool())
                return;
            produto = w.property("ID_Produto").toInt();
            descricao = w.property("Descricao_Produto").toString();
        });
    if (produto <= 0) {
        Caixa.setChecked(false);
        return;
    }
    // Material that belongs to a third party may not produce scrap of the company's own. Nothing
    // has been inserted at this point, so clearing the box is enough.
    if (Lote_Pai_de_Terceiros(Campo("Serie_Lote_Pai")->asString(), Inteiro("ID_Lote_Pai"))) {
        vx::information(QStringLiteral("Material de Terceiros não permite a criação de Sub-Produtos (Sucata). Somente criação de Sucatas "
                                       "de Terceiros!!!"));
        Caixa.setChecked(false);
        return;
    }
    // The insertion answers with the text of a refusal, empty when it went through. The plan grid
    // is reread in either case.
    if (const QString recusa = Inserir_SubProduto_OP(ID_Ordem_Producao, processo, produto, descricao); !recusa.isEmpty())
        vx::information(recusa);
    Carregar_Planos_de_Corte();
}

// ---- Editing controls ----

void TfrmPR_Ordem_Producao_Processo::Habilitar_Campos_Processo(bool Habilitar)
{
    // The process type and the internal/external choice need more than an edit in progress: the
    // order has to be in status 1 or 2. With no order, or an order in another status, they stay
    // closed even when Habilitar is true.
    if (ID_Ordem_Producao > 0) {
        const int statusOrdem = Retornar_Status_Ordem_Producao();
        if (statusOrdem == 1 || statusOrdem == 2) {
            dblkpTipo_Processo->setEnabled(Habilitar);
            cbProcesso_Interno->setEnabled(Habilitar);
            if (Habilitar)
                dblkpTipo_Processo->setFocus();
        } else {
            dblkpTipo_Processo->setEnabled(false);
            cbProcesso_Interno->setEnabled(false);
        }
    } else {
        dblkpTipo_Processo->setEnabled(false);
        cbProcesso_Interno->setEnabled(false);
    }
    // The enabled state of the quantity box is also read as a flag by
    // Configurar_Processo_Interno_Externo, meaning "full edit in progress". This loop must
    // therefore run before the call below.
    for (QWidget *w : std::initializer_list<QWidget *>{RxDBCQtde_Processo, dbedtQtde_Puxadas, dbedtDiametro_Interno, dbedtAltura, dblkpRecurso})
        w->setEnabled(Habilitar);
    // The first process takes the initial lot of the order, so the search is offered from process
    // 2 on.
    btnProcura_Lote->setEnabled(Habilitar && Inteiro("ID_Ordem_Producao_Proc") > 1);
    // Runs after the loop because it has the last word on the resource: the loop opens it for any
    // edit, and this call closes it again for an external process.
    Configurar_Processo_Interno_Externo();
    RxDBCPerc_Maximo_SubProduto->setEnabled(Habilitar && Permite_Alterar_Percentual_Maximo_Geracao_SubProduto);
}

// Adjusts controls, required flags and the resource to the internal/external choice. It runs when
// the choice changes and each time the fields are opened or closed, so it works from the current
// state alone. While an external process is edited it also writes to ID_Recurso.
void TfrmPR_Ordem_Producao_Processo::Configurar_Processo_Interno_Externo()
{
    if (!dbgItens)
        return;
    const vx::DataSetState estado = cdsPR_OP_Processo.state();
    const bool editando = cdsPR_OP_Processo.isEditing();
    // Outside an edit the process counts as not external here, so browsing never opens the search
    // buttons, makes a field required or writes a resource to the record.
    const bool externo = editando && Externo();
    btnProcura_Terceiro->setEnabled(externo);
    btn_Procura_Condicao_Pagamento->setEnabled(externo);
    Campo("ID_Terceiro_Processo")->setRequired(externo);
    // During an edit, an internal process can change its resource in a full edit, told by the open
    // quantity box, or in the limited one for status 3. An external process cannot, because its
    // resource is set from the company parameter below.
    dblkpRecurso->setEnabled(!externo && (!editando || RxDBCQtde_Processo->isEnabled() || alteracaoLimitada_));
    dbdeData_Previsao->setEnabled(externo);
    if (externo) {
        // External work uses one fixed resource per company. It replaces whatever the process had;
        // if the parameter is absent or 0 the resource is emptied.
        const QString recurso = Select_Generico_Valor_SPR(QStringLiteral("Select ID_Recurso_Corte_Externo  From PR_Parametro  Where ID_Empresa = ")
                                                          + vx::sqlNumber(frmMain->Empresa_Atual));
        if (recurso.trimmed().toInt() > 0)
            Campo("ID_Recurso")->setAsInteger(recurso.trimmed().toInt());
        else
            Campo("ID_Recurso")->clear();
    } else if (estado == vx::DataSetState::Insert) {
        // Covers the user who marks a new process external and then goes back to internal: the
        // resource set for external work is dropped and has to be chosen again. When an existing
        // process is altered its resource is left alone.
        Campo("ID_Recurso")->setAsInteger(0);
    }
    // Gross quantity, pieces and bales open only in a full edit of an external process that
    // already exists. They stay closed during an insert and when just the payment term may change.
    const bool quantidades = externo && estado == vx::DataSetState::Edit && RxDBCQtde_Processo->isEnabled();
    const bool primeiro = Inteiro("ID_Ordem_Producao_Proc") == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{RxDBCQtde_Bruta, dbedtQtde_Pecas, dbedtQtde_Fardos})
        w->setEnabled(quantidades);
    // Opening the three fields and requiring them are separate rules: in the first process of the
    // order they must be filled, while in process 2 or later they may be typed or left empty.
    for (const char *nome : {"Qtde_Bruta_Lote_Pai", "Qtde_Pecas_Lote_Pai", "Qtde_Fardos_Lote_Pai"})
        Campo(nome)->setRequired(quantidades && primeiro);
}

// ---- Insert ----

bool TfrmPR_Ordem_Producao_Processo::Permissao_Incluir_Alterar_Excluir()
{
    // Shared by insert, alter and delete. It shows the refusal itself, so callers just return when
    // it answers false.
    if (frmMain->Verificar_Comportamento_Entidade(Processo_OP::kIncluir_Alterar_Excluir_OP, false))
        return true;
    vx::information(Processo_OP::kSemPermissao);
    return false;
}

void TfrmPR_Ordem_Producao_Processo::btnIncluirClick()
{
    if (!Permissao_Incluir_Alterar_Excluir())
        return;
    // Asked again on each click, because the order may have been concluded or cancelled since the
    // window was loaded.
    const int statusOrdem = Retornar_Status_Ordem_Producao();
    if (statusOrdem == 3 || statusOrdem == 4) {
        vx::information(QStringLiteral("Ordem de produção em status que impede essa operação!"));
        return;
    }
    // A new process had no payment term, so btnconfirmarClick will see any chosen term as a
    // change.
    ID_Condicao_Pagamento_Anterior = 0;
    // The base call starts the insert, and the event it fires sets the process number. The
    // controls are opened afterwards because Habilitar_Campos_Processo reads that number to decide
    // on the lot search.
    TfrmPadraoCadastro::btnIncluirClick();
    dbgItens->setEnabled(false);
    Habilitar_SubProdutos(false);
    Habilitar_Campos_Processo(true);
    dblkpTipo_Processo->setFocus();
}

// Fills what the user cannot type: keys, starting status and number. Internal is the starting
// choice, so a new process needs no external processor or forecast date until the user changes it.
void TfrmPR_Ordem_Producao_Processo::cdsPR_OP_ProcessoAfterInsert()
{
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("ID_Ordem_Producao")->setAsInteger(ID_Ordem_Producao);
    Campo("ID_Status_Processo")->setAsInteger(1);
    Campo("Prioridade_Producao_Processo")->setAsInteger(1);
    Campo("Processo_Interno")->setAsString(QStringLiteral("S"));
    // The number follows the highest one in the order: with 1 to 3 in use the new process is 4,
    // and in an empty order IsNull gives 0 and the process is 1. It is a proposal, as
    // btnconfirmarClick reads the number again after saving.
    const int maior = Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Max(ID_Ordem_Producao_Proc), 0)  From PR_Ordem_Producao_Processo"
                                                               "  Where ID_Ordem_Producao = ")
                                                + vx::sqlNumber(ID_Ordem_Producao))
                          .trimmed()
                          .toInt();
    Campo("ID_Ordem_Producao_Proc")->setAsInteger(maior + 1);
    // The first process consumes the lot the order was opened with. Later ones start without a
    // lot, which the user picks with the search button.
    if (maior + 1 == 1)
        Carregar_Lote_Inicial_da_OP();
    // The lot keys may have just been written, and the read-only boxes do not follow fields by
    // themselves.
    Mostrar_Processo();
}

// Copies the initial lot of the order, with its quantity, warehouse, owner and unit, into the
// first process. The positions below follow the select list.
void TfrmPR_Ordem_Producao_Processo::Carregar_Lote_Inicial_da_OP()
{
    const Vetor_Dinamico_Padrao ordem = Select_Generico_Linha_SPR(
        QStringLiteral("Select Serie_Lote_Inicial, ID_Lote_Inicial, Qtde_Produto_Lote_Inicial, ID_Almoxarifado_Inicial,"
                       " ID_Terceiro_Inicial, Codigo_Unidade  From PR_Ordem_Producao  Where ID_Ordem_Producao = ")
        + vx::sqlNumber(ID_Ordem_Producao));
    // When the order is not found the lot fields are left unset, and the quantity rule in
    // Regras_de_Gravacao then refuses the save.
    if (ordem.size() < 6)
        return;
    Campo("Serie_Lote_Pai")->setAsString(ordem.at(0).trimmed());
    Campo("ID_Lote_Pai")->setAsInteger(ordem.at(1).trimmed().toInt());
    Campo("Qtde_Processo_Prod_Lote_Pai")->setAsDecimal(vx::strToDecimalDef(ordem.at(2).trimmed()));
    Campo("ID_Almoxarifado_Pai")->setAsInteger(ordem.at(3).trimmed().toInt());
    Campo("ID_Terceiro_Pai")->setAsInteger(ordem.at(4).trimmed().toInt());
    Campo("Codigo_Unidade")->setAsString(ordem.at(5).trimmed());
}

void TfrmPR_Ordem_Producao_Processo::btnProcura_LoteClick()
{
    // Repeats the rule that enables the button: an edit must be in progress, and the first process
    // keeps the lot of the order.
    if (!cdsPR_OP_Processo.isEditing() || Inteiro("ID_Ordem_Producao_Proc") <= 1)
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_lotes_proximo_processo_op"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
    // The type chosen so far goes along, or 0 when none has been chosen.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_processo_selecionado"), QString::number(Inteiro("ID_Tipo_Processo")));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SPR, comando);
    // An empty reply and a reply without a lote element both mean there is nothing to choose from,
    // so the window is not opened for an empty list.
    if (resposta.Texto.trimmed().isEmpty() || resposta.Xml.documentElement().firstChildElement(QStringLiteral("lote")).isNull()) {
        vx::information(QStringLiteral("Não existem lotes disponíveis para seleção!"));
        Mostrar_Processo();
        return;
    }
    // The search window works from the reply text already received, so it shows the very list that
    // was tested above.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Lote_Proximo_Processo_OP"), this, [&](QWidget &w) { w.setProperty("XML_de_Input", resposta.Texto); },
        [&](QWidget &w) {
            // Closing the window without a choice leaves the record exactly as it was.
            if (w.property("ID_Lote_Selecionado").toInt() <= 0)
                return;
            // The chosen row carries its own process type, which replaces the one the user had
            // picked. Lot, warehouse, owner, quantity and unit are replaced together so that they
            // describe the same stock.
            Campo("ID_Tipo_Processo")->setAsInteger(w.property("ID_Proximo_Processo_Selecionado").toInt());
            Campo("Serie_Lote_Pai")->setAsString(w.property("Serie_Lote_Selecionado").toString().trimmed());
            Campo("ID_Lote_Pai")->setAsInteger(w.property("ID_Lote_Selecionado").toInt());
            Campo("ID_Almoxarifado_Pai")->setAsInteger(w.property("ID_Almoxarifado_Selecionado").toInt());
            Campo("ID_Terceiro_Pai")->setAsInteger(w.property("ID_Terceiro_Selecionado").toInt());
            Campo("Qtde_Processo_Prod_Lote_Pai")->setAsDecimal(vx::strToDecimalDef(w.property("Quantidade_Prevista_Selecionada").toString()));
            Campo("Codigo_Unidade")->setAsString(w.property("Codigo_Unidade_Selecionada").toString().trimmed());
        });
    Mostrar_Processo();
}

void TfrmPR_Ordem_Producao_Processo::btnProcura_TerceiroClick()
{
    if (!cdsPR_OP_Processo.isEditing())
        return;
    int terceiro = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &w) {
            // The search is limited to one type of third party and told to require the CNPJ
            // filter.
            w.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{Processo_OP::kTipo_Terceiro_Fornecedor});
            w.setProperty("Obrigatorio_Filtro_Por_CNPJ", true);
        },
        [&](QWidget &w) { terceiro = w.property("ID_Terceiro_Selecionado").toInt(); });
    if (terceiro <= 0)
        return;
    Campo("ID_Terceiro_Processo")->setAsInteger(terceiro);
    // Written straight into the box. Going through Mostrar_Processo would blank it while no lot
    // has been chosen.
    edtTerc_BenefExterno->setText(
        Select_Generico_Valor_SPR(QStringLiteral("Select Razao_Social  From PG_Terceiro  Where ID_Terceiro = ") + vx::sqlNumber(terceiro))
            .trimmed());
}

// Puts the chosen payment term in the record. It reaches a linked purchase order only after the
// save, when btnconfirmarClick compares it with the earlier one.
void TfrmPR_Ordem_Producao_Processo::btn_Procura_Condicao_PagamentoClick()
{
    if (!cdsPR_OP_Processo.isEditing())
        return;
    int condicao = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Condicao_Pagamento"), this, [](QWidget &w) { w.setProperty("Operacao_de_Compra", true); },
        [&](QWidget &w) { condicao = w.property("Condicao_Selecionada").toInt(); });
    if (condicao == 0)
        return;
    Campo("ID_Condicao_Pagamento")->setAsInteger(condicao);
    edtCondicaoPagamento->setText(Select_Generico_Valor_SPR(QStringLiteral("Select Descricao_Resu_Cond_Pagto  From PG_Condicao_Pagamento"
                                                                           "  Where ID_Condicao_Pagamento = ")
                                                            + vx::sqlNumber(condicao))
                                      .trimmed());
}

// ---- Alter ----

void TfrmPR_Ordem_Producao_Processo::btnAlterarClick()
{
    using namespace Processo_OP;
    // The checks below lead to one of four results: a limited edit that opens the resource, a
    // refusal, an edit of the payment term alone, or a full edit. Receipts are tested before
    // invoices, so a process already received cannot reach the full edit.
    if (!Permissao_Incluir_Alterar_Excluir())
        return;
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    const int status = Status_Processo();
    // With status 3 and the right permission the resource can still be corrected. Other users fall
    // through to the refusal below.
    if (status == 3 && frmMain->Verificar_Comportamento_Entidade(kAlterar_Recurso_Processo_Concluido, false)) {
        // Set before the base call because the flag changes two other methods:
        // Configurar_Processo_Interno_Externo keeps the resource open, and btnconfirmarClick saves
        // without the stock rules.
        alteracaoLimitada_ = true;
        TfrmPadraoCadastro::btnAlterarClick();
        Habilitar_SubProdutos(false);
        // Priority and observation are outside the set that Habilitar_Campos_Processo handles, so
        // they are closed here by hand and reopened when the edit ends.
        dbedtPrioridade->setEnabled(false);
        dbedtObservacao->setEnabled(false);
        dblkpRecurso->setEnabled(true);
        return;
    }
    if (status == 3 || status == 4) {
        vx::information(QStringLiteral("Alteração não Permitida! Processo já Concluído ou Cancelado!"));
        return;
    }
    // Kept to find out on saving whether the payment term changed and a linked purchase order has
    // to be told.
    ID_Condicao_Pagamento_Anterior = Inteiro("ID_Condicao_Pagamento");
    // What the server holds, for an external process with a live expedition.
    lidoTerceiro_ = Campo("ID_Terceiro_Processo")->asString();
    // Rounded exactly as in Regras_de_Gravacao, since the two are compared as text. A stored
    // 10.0004 becomes 10.000 on both sides and is not taken for a change.
    lidoQuantidade_ = Campo("Qtde_Processo_Prod_Lote_Pai")->asDecimal().round(3, vx::Rounding::HalfEven).toString();
    lidoSerie_ = Campo("Serie_Lote_Pai")->asString().trimmed();
    lidoLote_ = Campo("ID_Lote_Pai")->asString();
    // Opens the record and leaves just the payment term search available. The last three lines
    // must follow Habilitar_Campos_Processo, which for an external process opens the processor
    // search and the forecast date again.
    const auto somenteCondicao = [this] {
        TfrmPadraoCadastro::btnAlterarClick();
        dbgItens->setEnabled(false);
        Habilitar_Campos_Processo(false);
        Habilitar_SubProdutos(false);
        btnProcura_Terceiro->setEnabled(false);
        dbdeData_Previsao->setEnabled(false);
        btn_Procura_Condicao_Pagamento->setEnabled(true);
    };
    // A receipt against the process closes it to changes. The exception is the payment term of an
    // external process, for users with the special permission and after they confirm.
    if (Verificar_Recebimento_Processo_OP(ID_Ordem_Producao, processo)) {
        if (Externo() && Permissao_Alterar_Condicao_Pagamento_e_Preco_OP_Beneficiador_Externo_Mesmo_Com_Recebimento_Parcial) {
            if (vx::confirm(QStringLiteral("Este Processo/Pedido de Compra já foi parcialmente recebido! Você possui um comportamento "
                                           "específico que possibilita a alteração do mesmo. Deseja continuar?")))
                somenteCondicao();
            return;
        }
        vx::information(QStringLiteral("Alteração não permitida! Processo vinculado a Recebimento!!!"));
        return;
    }
    // With no active invoice for the process, all fields may be changed.
    if (!Verificar_Nota_Fiscal_Emitida_Processo()) {
        TfrmPadraoCadastro::btnAlterarClick();
        dbgItens->setEnabled(false);
        Habilitar_Campos_Processo(true);
        Habilitar_SubProdutos(false);
        return;
    }
    // From here on an invoice exists, so the goods count as being with the external processor.
    // Users with this permission may change the payment term; the rest are refused.
    if (Permissao_Alterar_OP_em_Pedido_Compras) {
        somenteCondicao();
        return;
    }
    vx::information(QStringLiteral("Alteração não Permitida! Material em Beneficiador Externo!"));
}

// ---- Checks read fresh from the server ----

bool TfrmPR_Ordem_Producao_Processo::Verificar_Nota_Fiscal_Emitida_Processo()
{
    // Counts invoice items of this process, leaving out invoices in status 5 or 8. The query runs
    // on each call, so an invoice issued after the window was loaded is seen.
    return Select_Generico_Valor_SPR(
               QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Item A, FA_Nota_Fiscal B  Where A.ID_Ordem_Producao = %1"
                              "    and A.ID_Ordem_Producao_Proc = %2    and A.ID_Empresa = %3    and B.ID_Serie = A.ID_Serie"
                              "    and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal    and B.ID_Status_Faturamento Not In (5, 8)")
                   .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(Processo_Atual()), vx::sqlNumber(frmMain->Empresa_Atual)))
               .trimmed()
               .toLongLong()
           != 0;
}

bool TfrmPR_Ordem_Producao_Processo::Verificar_Expedicao_Ativa_Processo()
{
    // Finds the expedition linked to the process unless it is in status 3. Max with IsNull makes
    // the query return one row even when there is none, with 0 meaning no active expedition.
    return Select_Generico_Valor_SPR(QStringLiteral("Select IsNull(Max(B.ID_Expedicao), 0)  From PR_Ordem_Producao_Processo A, PR_Expedicao B"
                                                    "  Where A.ID_Ordem_Producao = %1    and A.ID_Ordem_Producao_Proc = %2"
                                                    "    and B.ID_Expedicao = A.ID_Expedicao    and B.ID_Status_Expedicao <> 3")
                                         .arg(vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(Inteiro("ID_Ordem_Producao_Proc"))))
               .trimmed()
               .toLongLong()
           != 0;
}

bool TfrmPR_Ordem_Producao_Processo::Verificar_Processo_Cancelavel()
{
    // Asked when deciding whether to show the cancel button and once more on the click, since the
    // answer may change in between.
    return ::Verificar_Processo_Cancelavel(ID_Ordem_Producao, Processo_Atual());
}

// ---- Confirm ----

bool TfrmPR_Ordem_Producao_Processo::Regras_de_Gravacao()
{
    using namespace Processo_OP;
    // Checks the edited record before it is posted. Each rule shows its own message and the first
    // that fails ends the check, so the order decides which message the user sees. Nothing is
    // written here.
    const vx::Decimal quantidade = Campo("Qtde_Processo_Prod_Lote_Pai")->asDecimal();
    if (Campo("Qtde_Processo_Prod_Lote_Pai")->isNull() || quantidade <= vx::Decimal()) {
        vx::information(QStringLiteral("Quantidade informada para o Lote Pai não permitida"));
        return false;
    }
    const int processo = Inteiro("ID_Ordem_Producao_Proc");
    const int status = Inteiro("ID_Status_Processo");
    const int almoxarifado = Inteiro("ID_Almoxarifado_Pai");
    const int terceiroPai = Inteiro("ID_Terceiro_Pai");
    const int pedido = Inteiro("ID_Pedido_Compra");
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString serie = vx::sqlText(Campo("Serie_Lote_Pai")->asString().trimmed());
    const QString lote = vx::sqlNumber(Inteiro("ID_Lote_Pai"));
    const QString almox = vx::sqlNumber(almoxarifado);
    const QString terceiro = vx::sqlNumber(terceiroPai);
    const QString ordem = vx::sqlNumber(ID_Ordem_Producao);
    // Stock is checked for the first process while in status 1 and for any process in status 2. A
    // later process in status 1 is not checked here.
    if ((processo == 1 && status == 1) || status == 2) {
        // Two ways to test the lot. Material already in process and bound for a third party other
        // than the company must be free of other pending orders; otherwise, if there is no
        // purchase order yet, the quantity must fit the free balance. Both queries leave out the
        // present order, and count an order in status 1 by its initial lot only while it has no
        // process, so one order is not counted twice.
        if (almoxarifado == kAlmoxarifado_Material_em_Processo && Inteiro("ID_Terceiro_Processo") != Retornar_Terceiro_Empresa_Atual()) {
            // Verificar_Lote_Pai_em_Uso
            const QString uso = Select_Generico_Valor_SPR(
                QStringLiteral("Select (Select Count(*)  From PR_Ordem_Producao_Processo  Where ID_Empresa = %1    and Serie_Lote_Pai = %2"
                               "    and ID_Lote_Pai = %3    and ID_Almoxarifado_Pai = %4    and ID_Terceiro_Pai = %5"
                               "    and ID_Ordem_Producao <> %6    and ID_Status_Processo In (1, 2))"
                               " + (Select Count(*)  From PR_Ordem_Producao O  Where O.ID_Empresa = %1    and O.Serie_Lote_Inicial = %2"
                               "    and O.ID_Lote_Inicial = %3    and O.ID_Almoxarifado_Inicial = %4    and O.ID_Terceiro_Inicial = %5"
                               "    and O.ID_Ordem_Producao <> %6    and O.ID_Status_Ordem_Producao = 1"
                               "    and Not Exists (Select 1 From PR_Ordem_Producao_Processo P Where P.ID_Ordem_Producao = O.ID_Ordem_Producao))")
                    .arg(empresa, serie, lote, almox, terceiro, ordem));
            // One pending use elsewhere is enough to refuse the lot, whatever the quantities are.
            if (uso.trimmed().toLongLong() != 0) {
                vx::information(QStringLiteral("Existe alguma Ordem de Produção ou Processo Pendente para o Lote selecionado, o que "
                                               "inviabiliza a utilização do mesmo!"));
                return false;
            }
        } else if (pedido == 0) {
            // Retornar_Saldo_Lote_Selecionado
            const QString saldo = Select_Generico_Valor_SPR(
                QStringLiteral(
                    "Select IsNull((Select Sum(Saldo_Atual_Lote) From CE_Lote_Saldo Where ID_Empresa = %1 and Serie_Lote = %2"
                    " and ID_Lote = %3 and ID_Almoxarifado = %4 and ID_Terceiro = %5), 0)"
                    " - IsNull((Select Sum(Qtde_Processo_Prod_Lote_Pai) From PR_Ordem_Producao_Processo Where ID_Empresa = %1"
                    " and Serie_Lote_Pai = %2 and ID_Lote_Pai = %3 and ID_Almoxarifado_Pai = %4 and ID_Terceiro_Pai = %5"
                    " and ID_Ordem_Producao <> %6 and ID_Status_Processo In (1, 2) and IsNull(ID_Pedido_Compra, 0) = 0), 0)"
                    " - IsNull((Select Sum(O.Qtde_Produto_Lote_Inicial) From PR_Ordem_Producao O Where O.ID_Empresa = %1"
                    " and O.Serie_Lote_Inicial = %2 and O.ID_Lote_Inicial = %3 and O.ID_Almoxarifado_Inicial = %4"
                    " and O.ID_Terceiro_Inicial = %5 and O.ID_Ordem_Producao <> %6 and O.ID_Status_Ordem_Producao = 1"
                    " and Not Exists (Select 1 From PR_Ordem_Producao_Processo P Where P.ID_Ordem_Producao = O.ID_Ordem_Producao)), 0)"
                    " - IsNull((Select Sum(Quantidade_Reservada_PV) From VD_Pedido_Item_Entrega_Reserva Where ID_Empresa = %1"
                    " and Serie_Lote = %2 and ID_Lote = %3 and ID_Almoxarifado = %4 and ID_Terceiro = %5 and Reserva_Ativa = 'S'), 0)"
                    " - IsNull((Select Sum(Qtde_Reservada) From CE_Lote_Reserva Where ID_Empresa = %1 and Serie_Lote = %2"
                    " and ID_Lote = %3 and ID_Almoxarifado = %4 and ID_Terceiro = %5 and Reserva_Ativa = 'S'), 0)"
                    " As Saldo_Lote_Selecionado")
                    .arg(empresa, serie, lote, almox, terceiro, ordem));
            // What is free is the stock less other pending processes, orders without a process,
            // sales reservations and lot reservations. With 100 in stock and 30, 20, 10 and 5
            // taken, 35 are left: 35.000 is accepted and 35.001 refused. Both sides are rounded to
            // three places so that further digits do not decide.
            const vx::Decimal livre = vx::strToDecimalDef(saldo.trimmed()).round(3, vx::Rounding::HalfEven);
            if (quantidade.round(3, vx::Rounding::HalfEven) > livre) {
                vx::information(QStringLiteral("Quantidade Disponível não permitida para o Lote/Almoxarifado/Terceiro"));
                return false;
            }
        }
    }
    const bool externo = Externo();
    // While an expedition is active, the process must stay external and keep the processor,
    // quantity and lot that btnAlterarClick noted before the edit. Changes to other fields, such
    // as the payment term, still pass.
    if (Verificar_Expedicao_Ativa_Processo()) {
        const bool mantido = externo && Campo("ID_Terceiro_Processo")->asString() == lidoTerceiro_
                             && quantidade.round(3, vx::Rounding::HalfEven).toString() == lidoQuantidade_
                             && Campo("Serie_Lote_Pai")->asString().trimmed() == lidoSerie_ && Campo("ID_Lote_Pai")->asString() == lidoLote_;
        if (!mantido) {
            vx::information(QStringLiteral("Processo Externo possui Ordem de Expedição vinculada. Favor cancelá-la para que seja possível "
                                           "efetuar modificações no Processo!!!"));
            return false;
        }
    }
    if (externo && Campo("Data_Previsao_Processo")->isNull()) {
        vx::information(QStringLiteral("É obrigatório informar a Data de Previsão de retorno de mercadorias enviadas para Beneficiamento "
                                       "Externo!"));
        return false;
    }
    // A missing payment term is allowed but has consequences for the receipt, so the user is
    // asked. Thanks to && the question appears only when the term is in fact missing.
    if (externo && Inteiro("ID_Condicao_Pagamento") == 0
        && !vx::confirm(QStringLiteral("Condição de pagamento não informada para Ordem de Beneficiamento Externo! O retorno deste material "
                                       "somente poderá ser recebido \"Sem Condições de Beneficiamento\" ou \"Retorno de Mercadoria\"! "
                                       "Confirma mesmo assim?")))
        return false;
    // Applies when the lot is sent out from a warehouse other than the in-process one. A lot
    // already there is covered by the rule further down, which compares third parties.
    if (externo && pedido == 0 && almoxarifado != kAlmoxarifado_Material_em_Processo
        && Verificar_Lote_em_Beneficiamento_com_Terceiro(Campo("Serie_Lote_Pai")->asString().trimmed(), Inteiro("ID_Lote_Pai"),
                                                         frmMain->Empresa_Atual, Inteiro("ID_Terceiro_Processo"), 0, ID_Ordem_Producao,
                                                         processo)) {
        vx::information(QStringLiteral("O Lote ") + Campo("Serie_Lote_Pai")->asString().trimmed() + Campo("ID_Lote_Pai")->asString()
                        + QStringLiteral(" está envolvido em um Processo de Beneficiamento com este Terceiro. Verifique!!!"));
        return false;
    }
    // Looks for the expedition both by its own number and by order and process, and refuses the
    // change if one of its loading items is in status 1.
    if (status == 2 && pedido == 0
        && Select_Generico_Valor_SPR(QStringLiteral("Select Count(*)  From PR_Expedicao A, FA_Carregamento_Item B"
                                                    "  Where (A.ID_Expedicao = %1 or (A.ID_Ordem_Producao = %2 and A.ID_Ordem_Producao_Proc = %3))"
                                                    "    and B.ID_Expedicao = A.ID_Expedicao    and B.ID_Status_Carregamento_Item = 1")
                                         .arg(vx::sqlNumber(Inteiro("ID_Expedicao")), ordem, vx::sqlNumber(processo)))
                   .trimmed()
                   .toLongLong()
               != 0) {
        vx::information(QStringLiteral("Alteração não permitida! Processo com expedição em Ordem de Carregamento!"));
        return false;
    }
    // A lot in the in-process warehouse is already at some third party, so the external processor
    // has to be that same one.
    if (externo && almoxarifado == kAlmoxarifado_Material_em_Processo && Inteiro("ID_Terceiro_Processo") != terceiroPai) {
        vx::information(QStringLiteral("Terceiro informado no Beneficiamento Externo não coincide com o Terceiro onde o Lote Pai esta "
                                       "alocado. Verifique!!!"));
        return false;
    }
    return true;
}

void TfrmPR_Ordem_Producao_Processo::btnconfirmarClick()
{
    // Gravar_Controle_Atual runs before any field is read, so the rules judge the record with the
    // control being edited taken into account. If it answers false the edit goes on.
    if (!cdsPR_OP_Processo.isEditing() || !Gravar_Controle_Atual())
        return;
    // The limited edit opened only the resource, so the quantity and lot rules do not apply. If
    // the save fails the flag stays set, and the user can correct the value and confirm again by
    // the same route.
    if (alteracaoLimitada_ && Inteiro("ID_Status_Processo") == 3) {
        TfrmPadraoCadastro::btnconfirmarClick();
        if (!Atualizacao_OK)
            return;
        alteracaoLimitada_ = false;
        Habilitar_SubProdutos(true);
        dbedtPrioridade->setEnabled(true);
        dbedtObservacao->setEnabled(true);
        Posicionar_e_Recarregar();
        return;
    }
    if (!Regras_de_Gravacao())
        return;
    // Noted before the save as a fallback for the case where the record has no number afterwards.
    const int processo = Inteiro("ID_Ordem_Producao_Proc");
    TfrmPadraoCadastro::btnconfirmarClick();
    // A failed save leaves the record in edit with its controls open, and none of the follow-up
    // commands is sent.
    if (!Atualizacao_OK)
        return;
    // The server may have given the process the next free number.
    const int gravado = Inteiro("ID_Ordem_Producao_Proc") > 0 ? Inteiro("ID_Ordem_Producao_Proc") : processo;
    Fim_da_Edicao();
    const int condicao = Inteiro("ID_Condicao_Pagamento");
    const int pedido = Inteiro("ID_Pedido_Compra");
    // The purchase order holds its own payment term and has to be told of a change. From term 3 to
    // 5 with order 120 the command goes out; with the term unchanged, or no purchase order, it
    // does not.
    if (condicao != ID_Condicao_Pagamento_Anterior && pedido > 0)
        Processo_OP::enviar(QStringLiteral("alterar_pedido_compra_de_beneficiamento"),
                            {{"id_pedido_compra", QString::number(pedido)}, {"id_condicao_pagamento", QString::number(condicao)}});
    // A process in status 2 is also updated through a server command. The flag is -1 for an
    // external process and 0 for an internal one.
    if (Inteiro("ID_Status_Processo") == 2)
        Processo_OP::enviar(QStringLiteral("update_pr_ordem_producao_processo"),
                            {{"id_ordem_producao", QString::number(ID_Ordem_Producao)},
                             {"id_ordem_producao_processo", QString::number(gravado)},
                             {"incluir_expedicao", Externo() ? QStringLiteral("-1") : QStringLiteral("0")}});
    // Uses the number after saving, so the reload finds the process even if it differs from the
    // one proposed on insert. The fields above had to be read first, as the reload replaces the
    // record.
    ID_Ordem_Producao_Proc_Selecionado = gravado;
    Carregar_Processos_da_Ordem();
}

// Puts the controls back into browsing state after a save or a cancel, whichever kind of edit it
// was. Priority and observation are reopened here because the limited edit closes them and
// Habilitar_Campos_Processo does not touch them.
void TfrmPR_Ordem_Producao_Processo::Fim_da_Edicao()
{
    alteracaoLimitada_ = false;
    dbgItens->setEnabled(true);
    Habilitar_Campos_Processo(false);
    Habilitar_SubProdutos(true);
    dbedtPrioridade->setEnabled(true);
    dbedtObservacao->setEnabled(true);
}

// ---- Cancel ----

void TfrmPR_Ordem_Producao_Processo::btnCancelarClick()
{
    // The base call comes first so that the dataset has left the edit; the two calls after it ask
    // isEditing and would otherwise set the controls for an edit still running.
    TfrmPadraoCadastro::btnCancelarClick();
    Fim_da_Edicao();
    cdsPR_OP_ProcessoAfterScroll();
}

// ---- Delete ----

void TfrmPR_Ordem_Producao_Processo::btnExcluirClick()
{
    using namespace Processo_OP;
    if (!Permissao_Incluir_Alterar_Excluir())
        return;
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    const int status = Status_Processo();
    // The first process can be deleted only in status 1, and any process only while the order is
    // in status 1. Process 2 in status 2 passes this test if the order is still in status 1.
    if ((processo == 1 && status != 1) || Retornar_Status_Ordem_Producao() != 1) {
        vx::information(QStringLiteral("Processo em Status que Impede a Exclusão!"));
        return;
    }
    if (status == 3 || status == 4) {
        vx::information(QStringLiteral("Exclusão não Permitida! Processo já Concluído!"));
        return;
    }
    // Goods covered by an active invoice are taken to be at the processor, so the process has to
    // stay.
    if (Verificar_Nota_Fiscal_Emitida_Processo()) {
        vx::information(QStringLiteral("Exclusão não permitida! Material em Beneficiador Externo!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja Excluir este Registro?"))) {
        // Answering no goes through the cancel handler, which puts the controls and the current
        // row back in their resting state.
        btnCancelarClick();
        return;
    }
    // Lives until the end of the method, so it covers both the command and the reload.
    Mensagem_Aguarde aguarde;
    if (ID_Ordem_Producao >= 1 && processo >= 1) {
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("excluir_pr_expedicao_de_processo_op"));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao"), QString::number(ID_Ordem_Producao));
        Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_processo"), QString::number(processo));
        // The deletion is a server command and not a delete on the dataset. The expedition number
        // goes along, or 0 when the process has none.
        Adicionar_Elemento_XML(comando, QStringLiteral("id_expedicao"), QString::number(Inteiro("ID_Expedicao")));
        // A refusal comes back as text in this element. It is shown and the list is reloaded all
        // the same, so the window shows what the server really holds.
        const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_de_rejeicao"));
        if (!recusa.isEmpty())
            vx::information(recusa);
    }
    // The deleted number must not be searched for again, so the reload is told to select no
    // process.
    ID_Ordem_Producao_Proc_Selecionado = 0;
    Carregar_Processos_da_Ordem();
}

// ---- Cancellation ----

void TfrmPR_Ordem_Producao_Processo::btnCancelar_Processo_OPClick()
{
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    // The button was shown from an earlier answer; receipts or expeditions may have appeared
    // since, so the question is put again.
    if (!Verificar_Processo_Cancelavel()) {
        vx::information(QStringLiteral("Recebimentos deste Processo, Ordem de Expedição, Pedido de Compra ou Status do mesmo podem estar "
                                       "impedindo esta operação!"));
        return;
    }
    // When the answer is false the list is left as it is; otherwise it is reloaded to show the new
    // status.
    if (!Cancelar_Processo_ou_Plano(ID_Ordem_Producao, processo, 0, QStringLiteral("Informe o motivo :")))
        return;
    Posicionar_e_Recarregar();
}

void TfrmPR_Ordem_Producao_Processo::btnEstornar_Finalizacao_ProcessoClick()
{
    const int processo = Processo_Atual();
    // Without a process the question is not even shown, because || stops at the first true test.
    if (processo == 0 || !vx::confirm(QStringLiteral("Confirma o Estorno da Data de Finalização do Processo da O.P. ?")))
        return;
    Processo_OP::enviar(QStringLiteral("estornar_data_finalizacao_ordem_producao"),
                        {{"id_ordem_producao", QString::number(ID_Ordem_Producao)}, {"id_ordem_producao_proc", QString::number(processo)}});
    // Rereads the finish and conclusion dates, from which the scroll handler decides whether this
    // button stays visible.
    Posicionar_e_Recarregar();
}

void TfrmPR_Ordem_Producao_Processo::btnDados_CancelamentoClick()
{
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    // The dataset is passed as it stands, so the details shown are those of the current row. The
    // title reads, for example, "OP/Processo: 1520/3".
    Mostrar_Dados_Cancelamento(this, QStringLiteral("OP/Processo: %1/%2").arg(ID_Ordem_Producao).arg(processo), cdsPR_OP_Processo);
}

// ---- Windows opened from here ----

void TfrmPR_Ordem_Producao_Processo::dbgItensDblClick()
{
    // The plans belong to a saved process, so a double click does nothing during an edit or with
    // no process.
    if (cdsPR_OP_Processo.isEditing() || Processo_Atual() == 0)
        return;
    // With no plan in the grid, 0 is passed and the window opens with none selected, so it can be
    // reached for a process that has no plans.
    const int plano = cdsPR_OP_Proc_Item.active() && !cdsPR_OP_Proc_Item.isEmpty()
                          ? int(cdsPR_OP_Proc_Item.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc_Item"))->asInteger())
                          : 0;
    const int processo = Processo_Atual();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao_Proc_Item"), this, [&](QWidget &w) {
        w.setProperty("ID_Ordem_Producao", ID_Ordem_Producao);
        w.setProperty("ID_Ordem_Producao_Proc", processo);
        w.setProperty("ID_Ordem_Producao_Proc_Item_Selecionado", plano);
        w.setProperty("ID_Terceiro", Inteiro("ID_Terceiro_Processo"));
        w.setProperty("ID_Tipo_Processo", Inteiro("ID_Tipo_Processo"));
    });
    // Plans may have changed in that window, so the grid and the scrap ticks are read again.
    Posicionar_e_Recarregar();
}

void TfrmPR_Ordem_Producao_Processo::btnEventos_e_ParadasClick()
{
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    // Opened with editing turned off: from here the events and stoppages can be looked at, not
    // changed.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao_Processo_Evento"), this, [&](QWidget &w) {
        w.setProperty("ID_Ordem_Producao", ID_Ordem_Producao);
        w.setProperty("ID_Ordem_Producao_Proc", processo);
        w.setProperty("Eventos_Ordem_de_Producao", true);
        w.setProperty("Desabilitar_Edicao", true);
    });
    Posicionar_e_Recarregar();
}

void TfrmPR_Ordem_Producao_Processo::btnInspecaoClick()
{
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    // This window takes its keys under names different from those used for the others. Qt accepts
    // a property with any name without complaint, so a wrong one would go unnoticed here.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao_Processo_Inspecao"), this, [&](QWidget &w) {
        w.setProperty("ID_Ordem_Producao_Atual", ID_Ordem_Producao);
        w.setProperty("ID_Ordem_Producao_Processo_Atual", processo);
    });
    Posicionar_e_Recarregar();
}

void TfrmPR_Ordem_Producao_Processo::btnPedido_de_CompraClick()
{
    // A process without a purchase order and a window without a process both give 0 and get the
    // same message.
    const int pedido = Processo_Atual() != 0 ? Inteiro("ID_Pedido_Compra") : 0;
    if (pedido <= 0) {
        vx::information(QStringLiteral("Não existe Pedido de Compra a ser consultado!"));
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Pedido"), this,
                                        [&](QWidget &w) { w.setProperty("ID_Pedido_Compra", pedido); });
}

// ---- Prints ----

void TfrmPR_Ordem_Producao_Processo::btnImprimirClick()
{
    if (Processo_Atual() == 0)
        return;
    // popup shows the menu just below the button and returns at once. The printing starts later,
    // from the entry the user picks, and which entries are visible was set by the scroll handler.
    menuImpressao->popup(btnImprimir->mapToGlobal(QPoint(0, btnImprimir->height())));
}

void TfrmPR_Ordem_Producao_Processo::menuOrdem_ProducaoClick()
{
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    // Set by the second callback from the report window, so closing it without printing leaves it
    // false and the external order is not opened.
    bool impresso = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TrptPR_Ordem_de_Producao"), this,
        [&](QWidget &w) {
            w.setProperty("ID_Ordem_Producao", ID_Ordem_Producao);
            w.setProperty("ID_Ordem_Producao_Processo", processo);
        },
        [&](QWidget &w) { impresso = w.property("Relatorio_OP_Impresso").toBool(); });
    // An external process needs its own document for the processor, so that window follows the
    // printed order with direct printing on.
    if (impresso && Externo())
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Beneficiamento_Externo"), this, [&](QWidget &w) {
            w.setProperty("ID_Ordem_Producao", ID_Ordem_Producao);
            w.setProperty("ID_Ordem_Producao_Processo", processo);
            w.setProperty("Imprimir_Direto", true);
        });
}

void TfrmPR_Ordem_Producao_Processo::menu_Beneficiamento_ExternoClick()
{
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    // The same window as after printing an external order, but without Imprimir_Direto.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Beneficiamento_Externo"), this, [&](QWidget &w) {
        w.setProperty("ID_Ordem_Producao", ID_Ordem_Producao);
        w.setProperty("ID_Ordem_Producao_Processo", processo);
    });
}

void TfrmPR_Ordem_Producao_Processo::menu_EtiquetasClick()
{
    const int processo = Processo_Atual();
    if (processo == 0)
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &w) {
        w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        w.setProperty("ID_Ordem_Producao", ID_Ordem_Producao);
        w.setProperty("ID_Ordem_Producao_Processo", processo);
    });
}

// Gathers the header values and the destination lines of the test sheet into two members, which
// Montar_Folha_de_Ensaios then reads. It works on the current process.
void TfrmPR_Ordem_Producao_Processo::Carregar_Dados_Folha_de_Ensaios()
{
    const int processo = Processo_Atual();
    // The outer select is on the company, so one row comes back even if the lot has no supplier;
    // the second column is then empty.
    const Vetor_Dinamico_Padrao cabecalho = Select_Generico_Linha_SPR(
        QStringLiteral("Select (Select E.Razao_Social_Empresa From PG_Empresa E Where E.ID_Empresa = %1),"
                       " (Select F.Nome_Fantasia From CE_Lote L, PG_Terceiro F Where L.ID_Empresa = %1 and L.Serie_Lote = %2"
                       " and L.ID_Lote = %3 and F.ID_Terceiro = L.ID_Fornecedor)  From PG_Empresa  Where ID_Empresa = %1")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Campo("Serie_Lote_Pai")->asString().trimmed()),
                 vx::sqlNumber(Inteiro("ID_Lote_Pai"))));
    // Lot and description are taken from the boxes on screen, and process and resource from the
    // lookups. They are right because the boxes were filled for this same row by Mostrar_Processo.
    cdsRV_OP_Processo = {
        {QStringLiteral("Nome_Empresa"), cabecalho.value(0).trimmed()},
        {QStringLiteral("OP_Processo"), QStringLiteral("%1/%2").arg(ID_Ordem_Producao).arg(processo)},
        {QStringLiteral("Lote_Pai"), edtLote_Pai->text()},
        {QStringLiteral("Descricao_Lote_Pai"), edtDescr_Lote_Pai->text()},
        {QStringLiteral("Fornecedor_Lote_Pai"), cabecalho.value(1).trimmed()},
        {QStringLiteral("Descricao_Processo"), dblkpTipo_Processo->currentText()},
        {QStringLiteral("Descricao_Recurso"), dblkpRecurso->currentText()},
    };
    // A destination tied to a sales order shows the description of the sales item; one without
    // shows that of its lot. Destinations with someone recorded as responsible for a cancellation
    // are left out.
    const QString sentenca =
        QStringLiteral("Select A.ID_OP_Proc_Item_Destino, %1 As Lote_Filho,"
                       " Case When IsNull(A.ID_Pedido_Venda, 0) = 0 Then L.Descricao_Lote Else V.Descricao_Material_PV End"
                       " As Descricao_Lote_Filho, A.Descricao_Destino"
                       "  From PR_Ordem_Producao_Proc_Item_Destino A"
                       "  Left Outer Join CE_Lote L On L.ID_Empresa = A.ID_Empresa and L.Serie_Lote = A.Serie_Lote_Filho"
                       " and L.ID_Lote = A.ID_Lote_Filho"
                       "  Left Outer Join VD_Pedido_Item V On V.ID_Pedido_Venda = A.ID_Pedido_Venda"
                       " and V.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                       "  Where A.ID_Ordem_Producao = %2    and A.ID_Ordem_Producao_Processo = %3    and A.ID_Resp_Cancelamento Is Null"
                       "  Order By A.ID_Ordem_Producao_Proc_Item, A.ID_OP_Proc_Item_Destino")
            .arg(Numero_de_Lote_Producao(QStringLiteral("A.Serie_Lote_Filho"), QStringLiteral("A.ID_Lote_Filho")),
                 vx::sqlNumber(ID_Ordem_Producao), vx::sqlNumber(processo));
    if (cdsRV_OP_Proc_Item_Destino.active())
        Reabrir_Tabela(cdsRV_OP_Proc_Item_Destino, sentenca);
    else
        Abrir_Tabela(cdsRV_OP_Proc_Item_Destino, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item_Destino"), sentenca);
}

vx::report::PageModel TfrmPR_Ordem_Producao_Processo::Montar_Folha_de_Ensaios()
{
    using namespace vx::report;
    // Has to come first: the rows and the header texts below are built from what it loads.
    Carregar_Dados_Folha_de_Ensaios();
    // One line per live destination, numbered in order (Numero_Destino).
    TableRows destinos({QStringLiteral("Numero_Destino"), QStringLiteral("ID_OP_Proc_Item_Destino"), QStringLiteral("Lote_Filho"),
                        QStringLiteral("Descricao_Lote_Filho"), QStringLiteral("Descricao_Destino")});
    int numero = 0;
    for (cdsRV_OP_Proc_Item_Destino.first(); !cdsRV_OP_Proc_Item_Destino.eof(); cdsRV_OP_Proc_Item_Destino.next()) {
        const auto texto = [this](const char *campo) {
            return cdsRV_OP_Proc_Item_Destino.fieldByName(QString::fromLatin1(campo))->asString().trimmed();
        };
        // The values follow the order of the column names given to destinos. The counter is raised
        // before use, so lines are numbered from 1.
        destinos.addRow(QVariantList{++numero, texto("ID_OP_Proc_Item_Destino"), texto("Lote_Filho"), texto("Descricao_Lote_Filho"),
                                     texto("Descricao_Destino")});
    }
    Report report;
    report.setTitle(QStringLiteral("Folha de Ensaios"));
    report.setPageSetup(PageSetup::a4(Orientation::Portrait));
    // The report gets the address of a local table, so it must be laid out before this method
    // returns. What goes back to the caller is the finished page model.
    report.setSource(&destinos);

    const auto valor = [this](const char *campo) { return cdsRV_OP_Processo.value(QString::fromLatin1(campo)).toString(); };
    Band &topo = report.pageHeader();
    // Each box is given as left, top, width and height. The column headings start at 29 and are 5
    // high, which ends exactly at this 34, so a taller or lower heading needs a larger band.
    topo.setHeight(34);
    topo.addText(QStringLiteral("qrlNome_Empresa"), {0, 0, 190, 6}, valor("Nome_Empresa")).setBold(true);
    topo.addText(QStringLiteral("qrlTitulo"), {0, 7, 190, 6}, QStringLiteral("FOLHA DE ENSAIOS")).setBold(true).setAlignment(Qt::AlignHCenter);
    topo.addText(QStringLiteral("qrlOP_Processo"), {0, 15, 60, 5}, QStringLiteral("OP/Processo: ") + valor("OP_Processo"));
    topo.addText(QStringLiteral("qrlLote_Pai"), {62, 15, 128, 5},
                 QStringLiteral("Lote Pai: ") + valor("Lote_Pai") + QStringLiteral(" - ") + valor("Descricao_Lote_Pai"));
    topo.addText(QStringLiteral("qrlFornecedor_Lote_Pai"), {0, 21, 90, 5}, QStringLiteral("Fornecedor: ") + valor("Fornecedor_Lote_Pai"));
    topo.addText(QStringLiteral("qrlDescricao_Processo"), {92, 21, 50, 5}, QStringLiteral("Processo: ") + valor("Descricao_Processo"));
    topo.addText(QStringLiteral("qrlDescricao_Recurso"), {144, 21, 46, 5}, QStringLiteral("Recurso: ") + valor("Descricao_Recurso"));
    topo.addHorizontalLine(QStringLiteral("qrsLinha"), 0, 28, 190);
    // The headings share left edge and width with the detail fields below: 0/10, 12/25, 39/85 and
    // 126/64. The last column ends at 190, like the line above it. Moving a column means changing
    // both places.
    topo.addText(QStringLiteral("qrlNumero"), {0, 29, 10, 5}, QStringLiteral("Nº")).setBold(true);
    topo.addText(QStringLiteral("qrlLote_Filho"), {12, 29, 25, 5}, QStringLiteral("Lote")).setBold(true);
    topo.addText(QStringLiteral("qrlDescricao_Lote_Filho"), {39, 29, 85, 5}, QStringLiteral("Descrição")).setBold(true);
    topo.addText(QStringLiteral("qrlDescricao_Destino"), {126, 29, 64, 5}, QStringLiteral("Destino")).setBold(true);

    Band &linha = report.detail();
    // One band is printed per row of destinos. Fields start at 0.5 and are 5 high, which leaves a
    // little air between lines.
    linha.setHeight(6);
    linha.addField(QStringLiteral("qrdbNumero_Destino"), {0, 0.5, 10, 5}, QStringLiteral("Numero_Destino"));
    linha.addField(QStringLiteral("qrdbLote_Filho"), {12, 0.5, 25, 5}, QStringLiteral("Lote_Filho"));
    linha.addField(QStringLiteral("qrdbDescricao_Lote_Filho"), {39, 0.5, 85, 5}, QStringLiteral("Descricao_Lote_Filho"));
    linha.addField(QStringLiteral("qrdbDescricao_Destino"), {126, 0.5, 64, 5}, QStringLiteral("Descricao_Destino"));
    return report.layout();
}

void TfrmPR_Ordem_Producao_Processo::menu_Folha_de_EnsaiosClick()
{
    if (Processo_Atual() == 0)
        return;
    // The preview receives a page model already laid out. It is a local object, so it is shown
    // modally and lasts until the user closes it.
    vx::report::ReportPreview previa(Montar_Folha_de_Ensaios(), this);
    vx::showModal(previa);
}

void registerWindows_UfrmPR_Ordem_Producao_Processo()
{
    // Links the window to the name by which other code opens it through the registry. The name is
    // plain text, so a change here has to be made wherever the window is opened.
    vx::registerWindow<TfrmPR_Ordem_Producao_Processo>(QStringLiteral("TfrmPR_Ordem_Producao_Processo"));
}
