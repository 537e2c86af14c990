/*
 * Takes the receipt of an order process from its header to its labels: the user picks a process,
 * saves the header, the server is asked for the items, their weights are corrected in the grid,
 * and a receipt that passes a series of checks is finalised by an XML command. Header and items
 * are separate datasets, and Aplicar_Regras_de_Estado is the common refresh that reloads the items
 * and decides which buttons apply. Solicitacao_Incluir marks an insert until it is saved or
 * cancelled; Habilitar_Edicao_Itens marks the time in which item changes wait in the client to be
 * applied together.
 */
#include "client/production/UfrmPR_Ordem_Producao_Receb.h"

#include "client/production/Producao_Comandos.h"
#include "client/production/Producao_Formulario.h"
#include "client/production/Producao_Sql.h"
#include "client/production/UfrmProcura_PR_Processos_OP.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace Ordem_Producao_Receb {

constexpr int kStatus_Aberto = 1;
constexpr int kStatus_Finalizado = 2;
// Status of a process, not of a receipt. The receipt status 3, which the selects below leave out,
// is a different scale with the same number.
constexpr int kProcesso_Concluido = 3;
constexpr int kDestino_Estoque = 3;
// Product group and subgroups as read by Ler_Dados_Itens. Subgroup 7 adds up towards the
// by-product limit; a first item of subgroup 9 or 10 lifts that limit; and scrap of subgroup 9 may
// be chosen again although already on the receipt.
constexpr int kGrupo_Sucatas = 6;
constexpr int kSubGrupo_Subproduto = 7;
constexpr int kSubGrupo_Sucata_Terceiros = 9;
constexpr int kSubGrupo_Isento_Limite = 10;
// Codes passed to Verificar_Comportamento_Entidade: 22 lets the user cancel a finalised receipt,
// 64 lets the by-product limit be exceeded, and 135 lets a weight per piece off the technical
// sheet be accepted.
constexpr int kCancelar_Recebimento = 22;
constexpr int kExceder_Limite_Sucatas = 64;
constexpr int kPeso_por_Peca_Fora_FT = 135;

const QString kPeso = QStringLiteral("#####0.000");

// Quantities are compared in tonnes with three decimals, halves to even.
vx::Decimal tresCasas(const vx::Decimal &valor) { return valor.round(3, vx::Rounding::HalfEven); }

vx::Decimal decimalDe(const QString &texto) { return vx::strToDecimalDef(texto.trimmed()); }

} // namespace Ordem_Producao_Receb

using namespace Ordem_Producao_Receb;

// Fields and events are declared before the header is opened, because opening may already fire
// them. The items are opened after the header, so a refresh fired in between finds them inactive
// and skips them; the explicit refresh at the end runs with both open.
TfrmPR_Ordem_Producao_Receb::TfrmPR_Ordem_Producao_Receb(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Ordem_Producao_Receb"));
    setWindowTitle(QStringLiteral("Recebimento de Ordem de Produção"));
    Atalhos_Somente_Habilitados = true;

    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnFinalizar = bar.button(QStringLiteral("btnFinalizar"), QStringLiteral("finalizar_recebimento_op"), QStringLiteral("Finalizar"),
                              [this] { btnFinalizarClick(); });
    btnCancelar_Recebimento = bar.button(QStringLiteral("btnCancelar_Recebimento"), QStringLiteral("cancelar_recebimento_op"),
                                         QStringLiteral("Cancelar|Cancelar o Recebimento finalizado"),
                                         [this] { btnCancelar_RecebimentoClick(); });
    btnReimprimir_Etiqueta = bar.button(QStringLiteral("btnReimprimir_Etiqueta"), QStringLiteral("reimprimir_etiqueta"),
                                        QStringLiteral("Reimprimir Etiqueta"), [this] { btnReimprimir_EtiquetaClick(); });

    // Loaded before the header row builds the lookup on it, which shows the status text in place
    // of its number.
    Abrir_Tabela(cdsPR_Status_OP_Receb, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Ordem_Producao_Receb"),
                 QStringLiteral("Select * From PR_Status_Ordem_Producao_Receb"));

    // ---- Header fields, in the record's order ----
    using vx::FieldType;
    auto form = Formulario(cdsPR_Ordem_Producao_Receb);
    // The hidden fields belong here too: picking a process and onNewRecord write them, and the
    // receipt is saved with them.
    static const vx::FieldRow kCabecalho[] = {
        {"ID_Ordem_Producao_Receb", "Nº Recebimento", FieldType::AutoInc, 0, 0, vx::ReadOnly},
        {"ID_Empresa", "Empresa", FieldType::Integer, 0, 0, vx::Hidden},
        {"ID_Ordem_Producao", "O.P.", FieldType::Integer, 0, 0, vx::Required},
        {"ID_Ordem_Producao_Proc", "Processo", FieldType::Integer, 0, 0, vx::Required},
        {"Serie_Lote_Pai", "Série Lote Pai", FieldType::FixedString, 1, 0, vx::Hidden},
        {"ID_Lote_Pai", "Lote Pai", FieldType::Integer, 0, 0, vx::Hidden},
        {"ID_Almoxarifado_Pai", "Almoxarifado Pai", FieldType::Integer, 0, 0, vx::Hidden},
        {"ID_Terceiro_Pai", "Terceiro Pai", FieldType::Integer, 0, 0, vx::Hidden},
        {"Qtde_Atual_Prod_Lote_Pai", "Qtde Atual", FieldType::BCD, 18, 3},
        {"Qtde_Real_Prod_Lote_Pai", "Qtde Real", FieldType::BCD, 18, 3},
        {"Data_Producao_Receb", "Data Recebimento", FieldType::DateTime, 0, 0},
        {"ID_Resp_Producao_Receb", "Responsável", FieldType::Integer, 0, 0, vx::Hidden},
        {"ID_Status_OP_Receb", "Status", FieldType::Integer, 0, 0},
    };
    const QHash<QString, vx::Field *> cabecalho = vx::declareFieldRows(cdsPR_Ordem_Producao_Receb, kCabecalho, [](int) { return kPeso; });

    auto linha1 = form.row();
    linha1.edit(cabecalho.value(QStringLiteral("ID_Ordem_Producao_Receb")), QStringLiteral("dbedtID_Ordem_Producao_Receb"))->setEnabled(false);
    linha1.edit(cabecalho.value(QStringLiteral("Data_Producao_Receb")), QStringLiteral("dbedtData_Producao_Receb"))->setReadOnly(true);
    linha1.lookup(cabecalho.value(QStringLiteral("ID_Status_OP_Receb")), cdsPR_Status_OP_Receb, QStringLiteral("ID_Status_OP_Receb"),
                  QStringLiteral("Descr_Status_OP_Receb"), QStringLiteral("dblkpID_Status_OP_Receb"))
        ->setEnabled(false);
    edtResponsavel = Caixa_Somente_Leitura(linha1.layout(), QStringLiteral("Responsável"), QStringLiteral("edtResponsavel"));
    linha1.stretch();

    auto linha2 = form.row();
    // Order and process are read-only on screen because they must change together with the parent
    // lot, warehouse and quantities; btnBuscar_OP_ProcessosClick fills them all.
    linha2.edit(cabecalho.value(QStringLiteral("ID_Ordem_Producao")), QStringLiteral("dbedtID_Ordem_Producao"))->setReadOnly(true);
    linha2.edit(cabecalho.value(QStringLiteral("ID_Ordem_Producao_Proc")), QStringLiteral("dbedtID_Ordem_Producao_Proc"))->setReadOnly(true);
    btnBuscar_OP_Processos =
        linha2.layout().add<QToolButton>(QStringLiteral("btnBuscar_OP_Processos"), nullptr, QStringLiteral("Procurar Processo da O.P."));
    btnBuscar_OP_Processos->setText(QStringLiteral("..."));
    vx::setHint(btnBuscar_OP_Processos, QStringLiteral("Procurar Processo da O.P."));
    // Switched on by btnIncluirClick and off again by saving or cancelling, so a receipt already
    // saved keeps its process.
    btnBuscar_OP_Processos->setEnabled(false);
    vx::onClick(btnBuscar_OP_Processos, [this] { btnBuscar_OP_ProcessosClick(); });
    edtTipo_Processo = Caixa_Somente_Leitura(linha2.layout(), QStringLiteral("Tipo de Processo"), QStringLiteral("edtTipo_Processo"));
    edtRecurso = Caixa_Somente_Leitura(linha2.layout(), QStringLiteral("Recurso"), QStringLiteral("edtRecurso"));
    linha2.stretch();

    auto linha3 = form.row();
    edtLote = Caixa_Somente_Leitura(linha3.layout(), QStringLiteral("Lote Pai"), QStringLiteral("edtLote"));
    edtDescricao_Lote = Caixa_Somente_Leitura(linha3.layout(), QStringLiteral("Material"), QStringLiteral("edtDescricao_Lote"));
    linha3.stretch();
    auto linha3b = form.row();
    edtAlmoxarifado_Pai = Caixa_Somente_Leitura(linha3b.layout(), QStringLiteral("Almoxarifado Pai"), QStringLiteral("edtAlmoxarifado_Pai"));
    edtTerceiro_Pai = Caixa_Somente_Leitura(linha3b.layout(), QStringLiteral("Terceiro Pai"), QStringLiteral("edtTerceiro_Pai"));
    linha3b.stretch();
    // Names shown whole: as wide as a usual name.
    for (auto [caixa, letras] : {std::pair{edtResponsavel, 28}, std::pair{edtAlmoxarifado_Pai, 22}, std::pair{edtTerceiro_Pai, 34},
                                 std::pair{edtTipo_Processo, 20}, std::pair{edtRecurso, 20},
                                 std::pair{edtDescricao_Lote, 44}})
        caixa->setMinimumWidth(caixa->fontMetrics().horizontalAdvance(QString(letras, QLatin1Char('x'))));

    auto linha4 = form.row();
    RxDBCEdtQtde_Atual_Prod_Lote_Pai =
        linha4.calc(cabecalho.value(QStringLiteral("Qtde_Atual_Prod_Lote_Pai")), QStringLiteral("RxDBCEdtQtde_Atual_Prod_Lote_Pai"));
    RxDBCEdtQtde_Real_Prod_Lote_Pai =
        linha4.calc(cabecalho.value(QStringLiteral("Qtde_Real_Prod_Lote_Pai")), QStringLiteral("RxDBCEdtQtde_Real_Prod_Lote_Pai"));
    for (vx::DBCalcEdit *e : {RxDBCEdtQtde_Atual_Prod_Lote_Pai, RxDBCEdtQtde_Real_Prod_Lote_Pai}) {
        e->setDisplayFormat(kPeso);
        e->setDotAsComma(true);
    }
    linha4.layout().add<QLabel>(QStringLiteral("lblTON"), new QLabel(QStringLiteral("TON")));
    lblDiferenca_Peso_Atual_e_Real = linha4.layout().add<QLabel>(QStringLiteral("lblDiferenca_Peso_Atual_e_Real"));
    lblDiferenca_Peso_Atual_e_Real->setVisible(false);
    cboProcesso_Concluido = linha4.layout().field<QComboBox>(QStringLiteral("Processo Concluído"), QStringLiteral("cboProcesso_Concluido"));
    cboProcesso_Concluido->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    // Neither answer is selected at first. btnFinalizarClick treats anything other than Sim as a
    // process that goes on.
    cboProcesso_Concluido->setCurrentIndex(-1);
    linha4.stretch();
    // The difference follows the weights as they are typed and as code writes them.
    for (vx::DBCalcEdit *e : {RxDBCEdtQtde_Atual_Prod_Lote_Pai, RxDBCEdtQtde_Real_Prod_Lote_Pai})
        QObject::connect(e, &QLineEdit::textEdited, this, [this] { vx::guarded([this] { Atualizar_Diferenca_Peso(); }); });
    // textEdited reports the user's typing but not a text set by code, so writes such as those of
    // Carregar_Quantidades_Padrao need the field's own event.
    for (const char *nome : {"Qtde_Atual_Prod_Lote_Pai", "Qtde_Real_Prod_Lote_Pai"})
        Campo(nome)->onChange = [this](vx::Field &) { Atualizar_Diferenca_Peso(); };

    // ---- Items ----
    auto grupo = form.group(QStringLiteral("grpItens"), QStringLiteral("Itens do Recebimento"));
    // The rows come from a view, which is why lot, material and destination texts are read-only
    // here. The hidden keys serve the code: EditarLote1Click reads the lot's series and number,
    // and the finalisation looks at the destination.
    static const vx::FieldRow kItens[] = {
        {"ID_Ordem_Producao_Receb", "Recebimento", FieldType::Integer, 0, 0, vx::Hidden},
        {"ID_Ordem_Producao_Receb_Item", "Item", FieldType::Integer, 0, 0, vx::ReadOnly},
        {"Serie_Lote_Filho", "Série", FieldType::FixedString, 1, 0, vx::Hidden},
        {"ID_Lote_Filho", "Nº Lote", FieldType::Integer, 0, 0, vx::Hidden},
        {"Lote_Filho", "Lote", FieldType::String, 8, 0, vx::ReadOnly},
        {"Descricao_Lote", "Material", FieldType::String, 0, 0, vx::ReadOnly},
        {"Descricao_Destino", "Destino", FieldType::String, 0, 0, vx::ReadOnly},
        {"Qtde_Receb_OP_RecItem", "Peso Liq.", FieldType::BCD, 18, 3},
        {"Qtde_Bruta_Receb_OP_RecItem", "Peso Brt.", FieldType::BCD, 18, 3},
        {"Qtde_Pecas_Receb_OP_RecItem", "Peças", FieldType::Integer},
        {"Qtde_Fardos_OP_RecItem", "Fardos", FieldType::Integer},
        {"ID_Ordem_Producao_Proc_Item", "Plano", FieldType::Integer, 0, 0, vx::Hidden},
        {"ID_OP_Proc_Item_Destino", "Destino", FieldType::Integer, 0, 0, vx::Hidden},
        {"Aguardar_Inspecao_Fornecedor", "Inspeção Fornecedor", FieldType::FixedString, 1},
    };
    vx::declareFieldRows(cdsPR_Ordem_Producao_Receb_Item, kItens, [](int) { return kPeso; });
    // Both totals are aggregates of the dataset, so they include rows posted in the client before
    // anything is sent to the server.
    cdsPR_Ordem_Producao_Receb_Item.addAggregate(QStringLiteral("Total_Peso_Liquido"), QStringLiteral("Sum(Qtde_Receb_OP_RecItem)"))
        ->setDisplayFormat(kPeso);
    cdsPR_Ordem_Producao_Receb_Item.addAggregate(QStringLiteral("Total_Peso_Bruto"), QStringLiteral("Sum(Qtde_Bruta_Receb_OP_RecItem)"))
        ->setDisplayFormat(kPeso);
    dsPR_Ordem_Producao_Receb_Item.setDataSet(&cdsPR_Ordem_Producao_Receb_Item);
    // Typing in the grid must not start an edit by itself; Habilitar_Edicao_Itens turns this on
    // when the user asks to alter the items.
    dsPR_Ordem_Producao_Receb_Item.setAutoEdit(false);

    auto barra = grupo.layout().toolBar(QStringLiteral("tbItens"));
    btnExcluir_Item = barra.button(QStringLiteral("btnExcluir_Item"), QStringLiteral("excluir"), QStringLiteral("Excluir Item"),
                                   [this] { btnExcluir_ItemClick(); });
    btnAlterar_Item = barra.button(QStringLiteral("btnAlterar_Item"), QStringLiteral("alterar"), QStringLiteral("Alterar Itens"),
                                   [this] { btnAlterar_ItemClick(); });
    btnConfirmar_Item = barra.button(QStringLiteral("btnConfirmar_Item"), QStringLiteral("confirmar"), QStringLiteral("Confirmar Itens"),
                                     [this] { btnConfirmar_ItemClick(); });
    btnCancelar_Item = barra.button(QStringLiteral("btnCancelar_Item"), QStringLiteral("cancelar"), QStringLiteral("Cancelar Itens"),
                                    [this] { btnCancelar_ItemClick(); });
    barra.separator();
    btnSucatas = barra.button(QStringLiteral("btnSucatas"), QStringLiteral("subprodutos_recebimento"),
                              QStringLiteral("Subprodutos da Produção (Sucatas)"), [this] { btnSucatasClick(); });

    DBGrid_Itens = grupo.layout().add(QStringLiteral("DBGrid_Itens"), new vx::DBGrid(&dsPR_Ordem_Producao_Receb_Item),
                                      QStringLiteral("Itens do Recebimento"));
    DBGrid_Itens->setMinimumHeight(DBGrid_Itens->fontMetrics().height() * 12);
    // Net and gross weight, pieces and bales are the columns the user can type in. The supplier
    // inspection flag is read-only here because it changes through the pop-up menu, where its
    // conditions are tested.
    DBGrid_Itens->setColumns({
        {.fieldName = QStringLiteral("ID_Ordem_Producao_Receb_Item"), .readOnly = true},
        {.fieldName = QStringLiteral("Lote_Filho"), .readOnly = true},
        {.fieldName = QStringLiteral("Descricao_Lote"), .readOnly = true},
        {.fieldName = QStringLiteral("Descricao_Destino"), .readOnly = true},
        {.fieldName = QStringLiteral("Qtde_Receb_OP_RecItem")},
        {.fieldName = QStringLiteral("Qtde_Bruta_Receb_OP_RecItem")},
        {.fieldName = QStringLiteral("Qtde_Pecas_Receb_OP_RecItem")},
        {.fieldName = QStringLiteral("Qtde_Fardos_OP_RecItem")},
        {.fieldName = QStringLiteral("Aguardar_Inspecao_Fornecedor"), .readOnly = true},
    });

    auto totais = grupo.layout().row();
    totais.stretch();
    pnlTotal_Peso_Liquido = totais.field<QLabel>(QStringLiteral("Total Peso Líquido"), QStringLiteral("pnlTotal_Peso_Liquido"));
    pnlTotal_Peso_Bruto = totais.field<QLabel>(QStringLiteral("Total Peso Bruto"), QStringLiteral("pnlTotal_Peso_Bruto"));
    for (QLabel *painel : {pnlTotal_Peso_Liquido, pnlTotal_Peso_Bruto}) {
        painel->setFrameShape(QFrame::Panel);
        painel->setFrameShadow(QFrame::Sunken);
        painel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Lets the label paint its own background, without which the red set by
        // Atualizar_Painel_Peso_Bruto would not show.
        painel->setAutoFillBackground(true);
        painel->setMinimumWidth(painel->fontMetrics().horizontalAdvance(QStringLiteral("999999,999")) + 12);
    }

    pmItens = vx::named(new QMenu(this), QStringLiteral("pmItens"));
    EditarLote1 = pmItens->addAction(QStringLiteral("Alterar Lote"));
    EditarLote1->setObjectName(QStringLiteral("EditarLote1"));
    Comprimentos1 = pmItens->addAction(QStringLiteral("Comprimentos"));
    Comprimentos1->setObjectName(QStringLiteral("Comprimentos1"));
    Ativar_Desativar_Inspecao_Fornecedor = pmItens->addAction(QStringLiteral("Ativar Inspeção Fornecedor"));
    Ativar_Desativar_Inspecao_Fornecedor->setObjectName(QStringLiteral("Ativar_Desativar_Inspecao_Fornecedor"));
    QObject::connect(EditarLote1, &QAction::triggered, this, [this] { vx::guarded([this] { EditarLote1Click(); }); });
    QObject::connect(Comprimentos1, &QAction::triggered, this, [this] { vx::guarded([this] { Comprimentos1Click(); }); });
    QObject::connect(Ativar_Desativar_Inspecao_Fornecedor, &QAction::triggered, this,
                     [this] { vx::guarded([this] { Ativar_Desativar_Inspecao_FornecedorClick(); }); });
    DBGrid_Itens->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the position arrives in viewport coordinates, hence the mapping through
    // viewport().
    QObject::connect(DBGrid_Itens, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { pmItens->popup(DBGrid_Itens->viewport()->mapToGlobal(p)); });

    vx::ClientDataSet &itens = cdsPR_Ordem_Producao_Receb_Item;
    // The menu caption depends on the flag of the current row, so it has to follow each move.
    itens.afterScroll = [this](vx::ClientDataSet &) {
        Atualizar_Painel_Peso_Bruto();
        Atualizar_Inspecao_Fornecedor();
    };
    itens.afterPost = [this](vx::ClientDataSet &) { Atualizar_Painel_Peso_Bruto(); };
    itens.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    // A net weight above an empty or smaller gross weight becomes the gross weight too.
    Campo_Item("Qtde_Receb_OP_RecItem")->onChange = [this](vx::Field &liquido) {
        // A net weight of 2.500 over an empty gross writes 2.500 to both; with a gross of 2.600
        // nothing happens. The gross is only ever raised here, so lowering the net afterwards
        // leaves it as it is.
        vx::Field *bruto = Campo_Item("Qtde_Bruta_Receb_OP_RecItem");
        if (!liquido.isNull() && (bruto->isNull() || bruto->asDecimal() < liquido.asDecimal()))
            bruto->setAsDecimal(liquido.asDecimal());
    };

    vx::ClientDataSet &recebimentos = cdsPR_Ordem_Producao_Receb;
    // Company, open status and responsible user are the three conditions of the base select below,
    // so a receipt created with these values is found again when that list is reloaded.
    recebimentos.onNewRecord = [this](vx::ClientDataSet &) {
        Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        Campo("Data_Producao_Receb")->setAsDateTime(Agora_em_Segundos());
        Campo("ID_Status_OP_Receb")->setAsInteger(kStatus_Aberto);
        Campo("ID_Resp_Producao_Receb")->setAsInteger(frmMain->Entidade_Atual);
    };
    // The refresh reads the display boxes and items anew, so it is held back while the header is
    // being inserted or edited.
    recebimentos.afterScroll = [this](vx::ClientDataSet &d) {
        if (!d.isEditing())
            Aplicar_Regras_de_Estado();
    };

    // The open receipts of the current user and company: the base select, and the one in
    // force for the life of the window.
    Abrir_Cadastro(QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Receb"),
                   QStringLiteral("Select *  From PR_Ordem_Producao_Receb  Where ID_Empresa = %1    and ID_Status_OP_Receb = 1"
                                  "    and ID_Resp_Producao_Receb = %2  Order By ID_Ordem_Producao_Receb")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual)));
    // Receipt 0 gives an open but empty dataset. Carregar_Itens does nothing on an inactive one,
    // so this first opening is what lets the later reloads work.
    Abrir_Tabela(cdsPR_Ordem_Producao_Receb_Item, QStringLiteral("SPR"), QStringLiteral("dspVW_PR_Ordem_Producao_Receb_Item"),
                 QStringLiteral("Select *  From VW_PR_Ordem_Producao_Receb_Item  Where ID_Ordem_Producao_Receb = 0"));
    Habilitar_Edicao_Itens(false);
    Aplicar_Regras_de_Estado();
}

// Gives a header field by name for reading and for writing alike; the const covers the window's
// method, not the field it returns.
vx::Field *TfrmPR_Ordem_Producao_Receb::Campo(const char *nome) const
{
    return cdsPR_Ordem_Producao_Receb.fieldByName(QString::fromLatin1(nome));
}

vx::Field *TfrmPR_Ordem_Producao_Receb::Campo_Item(const char *nome) const
{
    return cdsPR_Ordem_Producao_Receb_Item.fieldByName(QString::fromLatin1(nome));
}

// Gives 0 for a closed or empty list and also during an insert, when the receipt has no number
// from the server yet. Callers take 0 as nothing to act on.
int TfrmPR_Ordem_Producao_Receb::Recebimento_Atual() const
{
    const vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb;
    if (!ds.active() || ds.isEmpty() || ds.state() == vx::DataSetState::Insert)
        return 0;
    return int(Campo("ID_Ordem_Producao_Receb")->asInteger());
}

// With no saved receipt the answer is 0, which equals neither the open nor the finalised status,
// so actions tied to either are refused during an insert.
int TfrmPR_Ordem_Producao_Receb::Status_Atual() const
{
    return Recebimento_Atual() == 0 ? 0 : int(Campo("ID_Status_OP_Receb")->asInteger());
}

bool TfrmPR_Ordem_Producao_Receb::Existe_Item() const
{
    const vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb_Item;
    return ds.active() && !ds.isEmpty();
}

// Does not remember the select it is given; a caller that wants it kept assigns
// Sentenca_SQL_Padrao itself, as btnFiltrarClick does.
void TfrmPR_Ordem_Producao_Receb::Abrir_Lista(const QString &Sentenca)
{
    Reabrir_Tabela(cdsPR_Ordem_Producao_Receb, Sentenca);
    Aplicar_Regras_de_Estado();
}

// ---- Showing ----

void TfrmPR_Ordem_Producao_Receb::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    Habilitar_Edicao_Itens(false);
    // Asked once per showing and kept in a field, because the rules run at each move through the
    // list. It has to be known before the refresh that follows, which decides on the cancel
    // button.
    Permissao_Cancelar_Recebimento_OP = frmMain->Verificar_Comportamento_Entidade(kCancelar_Recebimento, false);
    Aplicar_Regras_de_Estado();
}

// Reloads the names and the items first, because Existe_Item then decides whether finalising and
// item editing are offered. Since the items select runs again, item changes must be applied or
// cancelled before this is called.
void TfrmPR_Ordem_Producao_Receb::Aplicar_Regras_de_Estado()
{
    // A scroll event may arrive while the constructor is still building the window; without the
    // items grid there is nothing to refresh yet.
    if (!DBGrid_Itens)
        return;
    Carregar_Dados_Exibicao();
    Carregar_Itens();
    const int recebimento = Recebimento_Atual();
    const int status = Status_Atual();
    bool editarItens = false;
    if (recebimento == 0) {
        btnFinalizar->setVisible(false);
        btnCancelar_Recebimento->setVisible(false);
    } else {
        editarItens = Existe_Item() && status == kStatus_Aberto;
        // An open receipt with items can be finalised, and a finalised one can be cancelled by a
        // user with the permission. Any other status offers neither button.
        btnFinalizar->setVisible(Existe_Item() && status == kStatus_Aberto);
        btnCancelar_Recebimento->setVisible(status == kStatus_Finalizado && Permissao_Cancelar_Recebimento_OP);
    }
    // During an item edit these three stay as Habilitar_Edicao_Itens left them.
    if (!Itens_em_Edicao()) {
        btnAlterar_Item->setEnabled(editarItens);
        btnExcluir_Item->setEnabled(editarItens);
        EditarLote1->setEnabled(editarItens);
    }
    // Existing items are not required: by-products can be added to an open receipt that has none.
    // An unsaved header or a pending item edit blocks the button.
    btnSucatas->setEnabled(status == kStatus_Aberto && !Itens_em_Edicao() && !Solicitacao_Incluir
                           && !cdsPR_Ordem_Producao_Receb.isEditing());
    btnReimprimir_Etiqueta->setEnabled(status == kStatus_Finalizado);
    // A finalised receipt shows whether it concluded its process; otherwise the user chooses.
    if (status == kStatus_Finalizado) {
        // Read from the process, since the receipt has no such field. All finalised receipts of
        // one concluded process therefore show Sim, not just the one that ended it.
        const int processo = Select_Generico_Valor_SPR(
                                 QStringLiteral("Select ID_Status_Processo  From PR_Ordem_Producao_Processo  Where ID_Ordem_Producao = %1"
                                                "    and ID_Ordem_Producao_Proc = %2")
                                     .arg(vx::sqlNumber(Campo("ID_Ordem_Producao")->asInteger()),
                                          vx::sqlNumber(Campo("ID_Ordem_Producao_Proc")->asInteger())))
                                 .trimmed()
                                 .toInt();
        cboProcesso_Concluido->setCurrentIndex(processo == kProcesso_Concluido ? 0 : 1);
        cboProcesso_Concluido->setEnabled(false);
    } else {
        // The choice is stored nowhere, so each refresh clears it, including the one after a
        // refused finalisation.
        cboProcesso_Concluido->setCurrentIndex(-1);
        cboProcesso_Concluido->setEnabled(true);
    }
}

// The rows are ordered by plan item and destination, not by item number. The total panels and the
// menu caption are refreshed explicitly, so they are right for an empty result too.
void TfrmPR_Ordem_Producao_Receb::Carregar_Itens()
{
    if (!cdsPR_Ordem_Producao_Receb_Item.active())
        return;
    Reabrir_Tabela(cdsPR_Ordem_Producao_Receb_Item,
                   QStringLiteral("Select *  From VW_PR_Ordem_Producao_Receb_Item  Where ID_Ordem_Producao_Receb = %1"
                                  "  Order By ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino")
                       .arg(vx::sqlNumber(Recebimento_Atual())));
    Atualizar_Painel_Peso_Bruto();
    Atualizar_Inspecao_Fornecedor();
}

// Needed because Carregar_Dados_Exibicao keeps the old texts when its select finds no row or the
// list is empty.
void TfrmPR_Ordem_Producao_Receb::Limpar_Dados_Exibicao()
{
    for (QLineEdit *caixa : {edtDescricao_Lote, edtTipo_Processo, edtRecurso, edtLote, edtAlmoxarifado_Pai, edtTerceiro_Pai, edtResponsavel})
        caixa->clear();
}

void TfrmPR_Ordem_Producao_Receb::Carregar_Dados_Exibicao()
{
    const vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb;
    // An empty list is still read while a record is being inserted, so the names of a process just
    // picked appear before the receipt is saved.
    if (!ds.active() || (ds.isEmpty() && !ds.isEditing()))
        return;
    const auto id = [this](const char *campo) { return vx::sqlNumber(Campo(campo)->asInteger()); };
    // One select brings all seven texts. Warehouse, third party and responsible are subselects, so
    // a missing one just leaves its box blank; lot, process type and resource are inner joins, and
    // without any of them there is no row at all.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SPR(
        QStringLiteral("Select L.Descricao_Lote, T.Descricao_Resumida_Processo, R.Descricao_Resu_Recurso, %1,"
                       " (Select A.Nome_Almoxarifado From PG_Almoxarifado A Where A.ID_Almoxarifado = %2),"
                       " (Select G.Razao_Social From PG_Terceiro G Where G.ID_Terceiro = %3),"
                       " (Select E.Descricao_Entidade From CA_Entidade E Where E.ID_Entidade = %4)"
                       "  From PR_Ordem_Producao_Processo P"
                       "  Inner Join CE_Lote L On L.ID_Empresa = P.ID_Empresa    and L.Serie_Lote = P.Serie_Lote_Pai    and L.ID_Lote = P.ID_Lote_Pai"
                       "  Inner Join PR_Tipo_Processo T On T.ID_Empresa = P.ID_Empresa    and T.ID_Tipo_Processo = P.ID_Tipo_Processo"
                       "  Inner Join PR_Recurso R On R.ID_Recurso = P.ID_Recurso"
                       "  Where P.ID_Ordem_Producao = %5    and P.ID_Ordem_Producao_Proc = %6")
            .arg(Numero_de_Lote_Producao(QStringLiteral("P.Serie_Lote_Pai"), QStringLiteral("P.ID_Lote_Pai")), id("ID_Almoxarifado_Pai"),
                 id("ID_Terceiro_Pai"), id("ID_Resp_Producao_Receb"), id("ID_Ordem_Producao"), id("ID_Ordem_Producao_Proc")));
    // The order must match the columns of the select: the lot number is its fourth column, so
    // edtLote stands fourth.
    QLineEdit *caixas[] = {edtDescricao_Lote, edtTipo_Processo, edtRecurso, edtLote, edtAlmoxarifado_Pai, edtTerceiro_Pai, edtResponsavel};
    if (linha.size() < int(std::size(caixas)))
        return; // no row: the boxes stay as they were
    for (std::size_t i = 0; i < std::size(caixas); ++i)
        caixas[i]->setText(linha.at(int(i)).trimmed());
}

// ---- Insert, edit, cancel ----

void TfrmPR_Ordem_Producao_Receb::btnIncluirClick()
{
    if (Itens_em_Edicao())
        return;
    // Raised before the base class starts the insert, so a refresh fired on the way already knows
    // of it. It falls again when btnconfirmarClick has saved or btnCancelarClick has cancelled.
    Solicitacao_Incluir = true;
    TfrmPadraoCadastro::btnIncluirClick();
    Limpar_Dados_Exibicao();
    // Recebimento_Atual is 0 during the insert, so this empties the grid of the previous receipt's
    // items.
    Carregar_Itens();
    btnSucatas->setEnabled(false);
    btnBuscar_OP_Processos->setEnabled(true);
    btnBuscar_OP_Processos->setFocus();
}

void TfrmPR_Ordem_Producao_Receb::btnAlterarClick()
{
    if (Recebimento_Atual() == 0 || Itens_em_Edicao())
        return;
    if (Status_Atual() != kStatus_Aberto) {
        vx::information(QStringLiteral("Recebimento em status que impossibilita a alteração!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // By-products are created from the saved header, so the button stays off until saving or
    // cancelling runs the rules again.
    btnSucatas->setEnabled(false);
}

void TfrmPR_Ordem_Producao_Receb::btnCancelarClick()
{
    // The base class leaves the insert first, then the flag falls, and the rules come last: they
    // enable the by-products button only with the flag down and the header out of edit. The boxes
    // are cleared before that, as an empty list would not overwrite them.
    TfrmPadraoCadastro::btnCancelarClick();
    Solicitacao_Incluir = false;
    btnBuscar_OP_Processos->setEnabled(false);
    Limpar_Dados_Exibicao();
    Aplicar_Regras_de_Estado();
}

// ---- Picking the process ----

void TfrmPR_Ordem_Producao_Receb::btnBuscar_OP_ProcessosClick()
{
    if (!cdsPR_Ordem_Producao_Receb.isEditing())
        return;
    // A process whose parent lot is held for inspection leads back to the search for another
    // choice. Closing the search without choosing ends the loop.
    for (;;) {
        const TProcesso_OP_Escolhido escolhido = Procurar_Processo_OP(this, false);
        if (!escolhido.Escolhido())
            return;
        const int ordem = escolhido.ID_Ordem_Producao, processo = escolhido.ID_Ordem_Producao_Processo;
        Campo("ID_Ordem_Producao")->setAsInteger(ordem);
        Campo("ID_Ordem_Producao_Proc")->setAsInteger(processo);
        // The columns are read by position below: lot number, series, warehouse. A missing row
        // gives empty texts, which read as lot 0 and an empty series.
        const Vetor_Dinamico_Padrao pai = Select_Generico_Linha_SPR(
            QStringLiteral("Select ID_Lote_Pai, Serie_Lote_Pai, ID_Almoxarifado_Pai  From PR_Ordem_Producao_Processo"
                           "  Where ID_Ordem_Producao = %1    and ID_Ordem_Producao_Proc = %2")
                .arg(vx::sqlNumber(ordem), vx::sqlNumber(processo)));
        const int lote = pai.value(0).trimmed().toInt();
        const QString serie = pai.value(1).trimmed();
        // A parent lot waiting for its quality inspection: the message, and another choice.
        if (Verificar_Lote_Aguardando_Inspecao(serie, lote))
            continue;
        Campo("ID_Lote_Pai")->setAsInteger(lote);
        Campo("Serie_Lote_Pai")->setAsString(serie);
        Campo("ID_Almoxarifado_Pai")->setAsInteger(pai.value(2).trimmed().toInt());
        // The third party is not taken from the process row but is the one that stands for the
        // current company.
        Campo("ID_Terceiro_Pai")->setAsInteger(Retornar_Terceiro_Empresa_Atual());
        // Both calls build their selects from the order and process in the header fields, so those
        // must be written before.
        Carregar_Quantidades_Padrao();
        Carregar_Dados_Exibicao();
        return;
    }
}

void TfrmPR_Ordem_Producao_Receb::Carregar_Quantidades_Padrao()
{
    // Proposes what is still to be received: the quantity of the process less the current
    // quantities of its receipts that are not in status 3. With 20 tonnes on the process and
    // receipts of 8 and 5, the proposal is 7. The second column, Producao_Qtde_Inicial_Lote_Pai,
    // becomes the real quantity, with null read as 0.
    const Vetor_Dinamico_Padrao qtde = Select_Generico_Linha_SPR(
        QStringLiteral("Select IsNull(P.Qtde_Processo_Prod_Lote_Pai, 0) - IsNull((Select Sum(R.Qtde_Atual_Prod_Lote_Pai)"
                       "  From PR_Ordem_Producao_Receb R  Where R.ID_Empresa = %1    and R.ID_Ordem_Producao = P.ID_Ordem_Producao"
                       "    and R.ID_Ordem_Producao_Proc = P.ID_Ordem_Producao_Proc    and IsNull(R.ID_Status_OP_Receb, 0) <> 3), 0),"
                       " IsNull(P.Producao_Qtde_Inicial_Lote_Pai, 0)"
                       "  From PR_Ordem_Producao_Processo P  Where P.ID_Ordem_Producao = %2    and P.ID_Ordem_Producao_Proc = %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Campo("ID_Ordem_Producao")->asInteger()),
                 vx::sqlNumber(Campo("ID_Ordem_Producao_Proc")->asInteger())));
    // The first value is empty when the process is not found, and the current quantity then keeps
    // what it had.
    if (!qtde.value(0).trimmed().isEmpty())
        Campo("Qtde_Atual_Prod_Lote_Pai")->setAsDecimal(decimalDe(qtde.value(0)));
    Campo("Qtde_Real_Prod_Lote_Pai")->setAsDecimal(decimalDe(qtde.value(1)));
    Atualizar_Diferenca_Peso();
}

void TfrmPR_Ordem_Producao_Receb::Atualizar_Diferenca_Peso()
{
    // Changes to the fields may come before the label exists, as the events are declared early in
    // the constructor.
    if (!lblDiferenca_Peso_Atual_e_Real)
        return;
    // Hidden first, so that each early return below leaves no outdated difference on the screen.
    lblDiferenca_Peso_Atual_e_Real->setVisible(false);
    const vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb;
    if (!ds.active() || (ds.isEmpty() && !ds.isEditing()))
        return;
    // The editor with the focus is read as typed, because its field does not follow each
    // keystroke; the other value is taken from its field.
    const vx::Decimal real = RxDBCEdtQtde_Real_Prod_Lote_Pai->hasFocus() ? RxDBCEdtQtde_Real_Prod_Lote_Pai->valueAsTyped()
                                                                           : Campo("Qtde_Real_Prod_Lote_Pai")->asDecimal();
    const vx::Decimal atual = RxDBCEdtQtde_Atual_Prod_Lote_Pai->hasFocus() ? RxDBCEdtQtde_Atual_Prod_Lote_Pai->valueAsTyped()
                                                                            : Campo("Qtde_Atual_Prod_Lote_Pai")->asDecimal();
    if (real <= vx::Decimal() || real == atual)
        return;
    // A real quantity of 10.250 against a current one of 10.000 gives a positive difference of
    // 0.250 in blue. The reverse gives the same amount as negative, in red, because the smaller is
    // always subtracted from the larger.
    const bool positiva = real > atual;
    lblDiferenca_Peso_Atual_e_Real->setText((positiva ? QStringLiteral("Diferença Positiva de ") : QStringLiteral("Diferença Negativa de "))
                                            + vx::formatFloat(QStringLiteral("#0.000"), positiva ? real - atual : atual - real)
                                            + QStringLiteral(" TON"));
    lblDiferenca_Peso_Atual_e_Real->setStyleSheet(positiva ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
    lblDiferenca_Peso_Atual_e_Real->setVisible(true);
}

// ---- Header confirm ----

void TfrmPR_Ordem_Producao_Receb::btnconfirmarClick()
{
    // The weights below are read from the fields and not from the editors, so they are tested only
    // after Gravar_Controle_Atual has succeeded.
    if (!cdsPR_Ordem_Producao_Receb.isEditing() || !Gravar_Controle_Atual())
        return;
    const vx::Decimal real = Campo("Qtde_Real_Prod_Lote_Pai")->asDecimal();
    const vx::Decimal atual = Campo("Qtde_Atual_Prod_Lote_Pai")->asDecimal();
    if (real <= vx::Decimal()) {
        vx::information(QStringLiteral("Favor Informar a Quantidade Real!"));
        return;
    }
    // For a current quantity of 10.000 the real one may go from 8.000 to 12.000, both limits
    // included, after rounding to three decimals. A current quantity of 0 makes both limits 0, so
    // even 0.001 is refused.
    if (tresCasas(real) < tresCasas(atual * vx::Decimal::fromString(u"0.8"))
        || tresCasas(real) > tresCasas(atual * vx::Decimal::fromString(u"1.2"))) {
        vx::information(QStringLiteral("A Diferença entre a Quantidade Atual e a Quantidade Real não pode ser maior que 20%!"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    if (Editando())
        return; // the save failed
    // Only a new receipt has its items requested; an altered one keeps those it has. Its number is
    // given on saving, so the list is read again, and under the base select, ordered by receipt
    // number, the new one comes last. The command below needs that number.
    if (Solicitacao_Incluir) {
        Solicitacao_Incluir = false;
        Reabrir_Tabela(cdsPR_Ordem_Producao_Receb, Sentenca_SQL_Atual);
        cdsPR_Ordem_Producao_Receb.last();
        Enviar_Comando(QStringLiteral("inserir_op_producao_receb_itens"),
                       {{QStringLiteral("id_ordem_producao"), QString::number(Campo("ID_Ordem_Producao")->asInteger())},
                        {QStringLiteral("id_ordem_producao_processo"), QString::number(Campo("ID_Ordem_Producao_Proc")->asInteger())},
                        {QStringLiteral("id_ordem_producao_receb"), QString::number(Recebimento_Atual())},
                        {QStringLiteral("id_resp_producao_receb"), QString::number(Campo("ID_Resp_Producao_Receb")->asInteger())}});
    }
    // Reached only after a successful save. The refresh that follows loads the items the server
    // has just been asked for.
    btnBuscar_OP_Processos->setEnabled(false);
    Aplicar_Regras_de_Estado();
}

// ---- Delete the receipt ----

void TfrmPR_Ordem_Producao_Receb::btnExcluirClick()
{
    if (Editando() || Itens_em_Edicao())
        return;
    const int recebimento = Recebimento_Atual();
    if (recebimento == 0) {
        vx::information(QStringLiteral("Não existem registros para excluir."));
        return;
    }
    // The status is asked of the server and not read from the list, since it may have changed
    // there after the list was loaded. A receipt in status 2 or 3, one with a null status and one
    // that no longer exists all count 0 and are refused.
    const QString abertos = Select_Generico_Valor_SPR(
        QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Receb  Where ID_Ordem_Producao_Receb = %1    and ID_Status_OP_Receb Not In (2, 3)")
            .arg(vx::sqlNumber(recebimento)));
    if (abertos.trimmed() == QStringLiteral("0")) {
        vx::information(QStringLiteral("Recebimento em status que impossibilita a exclusão!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja Excluir este Registro??")))
        return;
    Enviar_Comando(QStringLiteral("excluir_pr_ordem_producao_receb_item"),
                   {{QStringLiteral("id_ordem_producao_receb"), QString::number(recebimento)}});
    // Cleared before the list is read again, because the boxes would keep the deleted receipt's
    // texts if the list came back empty.
    Limpar_Dados_Exibicao();
    Abrir_Lista(Sentenca_SQL_Atual);
}

// ---- Filter ----

void TfrmPR_Ordem_Producao_Receb::btnFiltrarClick()
{
    if (Editando() || Itens_em_Edicao())
        return;
    // The search window leaves its select in the property sSQL_Filtro, which is copied by the
    // callback that receives the window. An empty text means that nothing was chosen, and the list
    // stays as it is.
    QString filtro;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_PR_Ordem_Producao_Receb"), this, {},
                                        [&](QWidget &w) { filtro = w.property("sSQL_Filtro").toString(); });
    if (filtro.trimmed().isEmpty())
        return;
    // The filter takes the place of the base select, so it is also the list that
    // btnCancelar_RecebimentoClick reopens.
    Sentenca_SQL_Padrao = filtro;
    Abrir_Lista(Sentenca_SQL_Padrao);
}

// ---- Items ----

void TfrmPR_Ordem_Producao_Receb::Habilitar_Edicao_Itens(bool Editando)
{
    // Switches the whole window between browsing and item editing. Inside this method Editando is
    // the parameter and hides the method Editando() that the other handlers ask about the header.
    Editando_Itens_ = Editando;
    dsPR_Ordem_Producao_Receb_Item.setAutoEdit(Editando);
    DBGrid_Itens->setReadOnly(!Editando);
    // Single cells are selected while the user types, whole rows while browsing.
    DBGrid_Itens->setSelectionBehavior(Editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    btnConfirmar_Item->setEnabled(Editando);
    btnCancelar_Item->setEnabled(Editando);
    // These three look at the items but not at the status. Callers either start from an open
    // receipt or run Aplicar_Regras_de_Estado next, which adds that condition.
    btnAlterar_Item->setEnabled(!Editando && Existe_Item());
    btnExcluir_Item->setEnabled(!Editando && Existe_Item());
    EditarLote1->setEnabled(!Editando && Existe_Item());
    // Nothing else applies or moves the items while their changes are pending.
    Ativar_Desativar_Inspecao_Fornecedor->setEnabled(!Editando);
    Comprimentos1->setEnabled(!Editando);
    // The header stays where it is; Finalizar stays to say why it cannot run yet.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnFiltrar,
                           btnCancelar_Recebimento, btnReimprimir_Etiqueta})
        b->setEnabled(!Editando && (b != btnReimprimir_Etiqueta || Status_Atual() == kStatus_Finalizado));
    tbsTabela->setEnabled(!Editando);
    btnSucatas->setEnabled(!Editando && Status_Atual() == kStatus_Aberto && !Solicitacao_Incluir);
}

void TfrmPR_Ordem_Producao_Receb::btnAlterar_ItemClick()
{
    if (!Existe_Item() || Status_Atual() != kStatus_Aberto)
        return;
    // From here on the changes gather in the client, until btnConfirmar_ItemClick applies them or
    // btnCancelar_ItemClick drops them, in both cases all together.
    Habilitar_Edicao_Itens(true);
    DBGrid_Itens->setFocus();
}

void TfrmPR_Ordem_Producao_Receb::btnCancelar_ItemClick()
{
    vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb_Item;
    // The row in edit is cancelled first, then the changes already posted are dropped. The totals
    // have to be shown again, since they included those changes.
    if (ds.isEditing())
        ds.cancel();
    ds.cancelUpdates();
    Habilitar_Edicao_Itens(false);
    Atualizar_Painel_Peso_Bruto();
}

// Reads what the checks need to know of each item of the current receipt and returns it by item
// number. It uses a dataset of its own, so the cursor of the items grid does not move. Outer joins
// keep items without a lot, destination or sales order; their numbers come as 0 and their
// invoicing by pieces as N. The weights are not included: the checks take them from the grid's
// dataset, where changes may still be pending.
QHash<int, TfrmPR_Ordem_Producao_Receb::TDados_Item> TfrmPR_Ordem_Producao_Receb::Ler_Dados_Itens()
{
    vx::ClientDataSet dados(QStringLiteral("cdsDados_Itens"));
    Abrir_Tabela(
        dados, QStringLiteral("SPR"), QStringLiteral("dspVW_PR_Ordem_Producao_Receb_Item"),
        QStringLiteral(
            "Select I.ID_Ordem_Producao_Receb_Item, IsNull(L.ID_Produto, 0) As ID_Produto, P.Descricao_Produto,"
            " IsNull(T.ID_Grupo_Produto, 0) As Grupo, IsNull(T.ID_SubGrupo_Produto, 0) As SubGrupo,"
            " IsNull(D.ID_Tipo_Destino, 0) As Tipo_Destino, IsNull(L.Proprietario_Lote, 0) As Proprietario_Lote, L.Observacao_Lote,"
            " IsNull(PI.Faturamento_por_Pecas, 'N') As Faturamento_por_Pecas,"
            " IsNull((Select Max(F.Peso_por_Peca)  From VD_Ficha_Tec_Cliente_Produto F  Where F.ID_Empresa = PV.ID_Empresa"
            "    and F.ID_Terceiro = PV.ID_Terceiro    and F.ID_Produto = PI.ID_Produto"
            "    and LTrim(RTrim(F.Codigo_Material_Cliente)) = LTrim(RTrim(PI.Codigo_Material_no_Cliente))), 0) As Peso_por_Peca"
            "  From PR_Ordem_Producao_Receb_Item I"
            "  Inner Join PR_Ordem_Producao_Receb R On R.ID_Ordem_Producao_Receb = I.ID_Ordem_Producao_Receb"
            "  Left Outer Join CE_Lote L On L.ID_Empresa = R.ID_Empresa    and L.Serie_Lote = I.Serie_Lote_Filho    and L.ID_Lote = I.ID_Lote_Filho"
            "  Left Outer Join CE_Produto P On P.ID_Produto = L.ID_Produto"
            "  Left Outer Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto"
            "  Left Outer Join PR_Ordem_Producao_Proc_Item_Destino D On D.ID_OP_Proc_Item_Destino = I.ID_OP_Proc_Item_Destino"
            "  Left Outer Join VD_Pedido_Item PI On PI.ID_Pedido_Venda = D.ID_Pedido_Venda    and PI.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item"
            "  Left Outer Join VD_Pedido PV On PV.ID_Pedido_Venda = PI.ID_Pedido_Venda"
            "  Where I.ID_Ordem_Producao_Receb = %1")
            .arg(vx::sqlNumber(Recebimento_Atual())));
    QHash<int, TDados_Item> porItem;
    const auto inteiro = [&dados](const char *nome) { return int(dados.fieldByName(QString::fromLatin1(nome))->asInteger()); };
    const auto texto = [&dados](const char *nome) { return dados.fieldByName(QString::fromLatin1(nome))->asString().trimmed(); };
    for (dados.first(); !dados.eof(); dados.next()) {
        TDados_Item d;
        d.ID_Produto = inteiro("ID_Produto");
        d.Descricao_Produto = texto("Descricao_Produto");
        d.Grupo = inteiro("Grupo");
        d.SubGrupo = inteiro("SubGrupo");
        d.Tipo_Destino = inteiro("Tipo_Destino");
        d.Proprietario_Lote = inteiro("Proprietario_Lote");
        d.Observacao_Lote = texto("Observacao_Lote");
        d.Faturado_por_Pecas = texto("Faturamento_por_Pecas") == QStringLiteral("S");
        // Items not invoiced by pieces keep the default weight per piece, and
        // Verificar_Peso_por_Peca accepts an item whose weight per piece is not above zero.
        if (d.Faturado_por_Pecas)
            d.Peso_por_Peca = tresCasas(dados.fieldByName(QStringLiteral("Peso_por_Peca"))->asDecimal());
        porItem.insert(inteiro("ID_Ordem_Producao_Receb_Item"), d);
    }
    return porItem;
}

// Compares the net weight of the current row with its pieces times the weight per piece. A false
// result always comes with Parar set, which tells the caller to end the whole confirmation. The
// row is taken from the items dataset, so the caller must be standing on the item that Dados
// describes.
bool TfrmPR_Ordem_Producao_Receb::Verificar_Peso_por_Peca(const TDados_Item &Dados, int Posicao, bool &Parar)
{
    Parar = false;
    const vx::Decimal peso = Dados.Peso_por_Peca;
    if (peso <= vx::Decimal())
        return true;
    // The tolerance is 0.3% either way, and the division by 1000 turns kilograms per piece into
    // tonnes. For 500 pieces of 2.000 the margin is 0.006, so net weights from 0.997 to 1.003 are
    // accepted, limits included.
    const vx::Decimal margem = peso * vx::Decimal::fromString(u"0.003");
    const vx::Decimal pecas = Campo_Item("Qtde_Pecas_Receb_OP_RecItem")->asInteger();
    const vx::Decimal liquido = Campo_Item("Qtde_Receb_OP_RecItem")->asDecimal();
    const vx::Decimal minimo = tresCasas((pecas * (peso - margem)).divide(1000, 10));
    const vx::Decimal maximo = tresCasas((pecas * (peso + margem)).divide(1000, 10));
    if (tresCasas(liquido) >= minimo && tresCasas(liquido) <= maximo)
        return true;
    const QString texto = QStringLiteral("Item: %1 - Peso informado %2 difere do peso por peça da Ficha Técnica %3\r")
                              .arg(Posicao, 3, 10, QLatin1Char('0'))
                              .arg(vx::formatFloat(QStringLiteral("#,##0.000"), liquido), vx::formatFloat(QStringLiteral("#,##0.000"), peso));
    // A user with this behaviour is asked item by item, and declining stops the confirmation as
    // well. Anyone else gets the message and cannot go on.
    if (frmMain->Verificar_Comportamento_Entidade(kPeso_por_Peca_Fora_FT, false)) {
        Parar = !vx::confirm(texto + QStringLiteral("Confirma mesmo assim o Recebimento deste item?"));
        return !Parar;
    }
    vx::information(texto + QStringLiteral("Apenas usuários autorizados podem efetuar o Recebimento de OP com o peso por peça diferente do "
                                           "permitido na FT"));
    Parar = true;
    return false;
}

void TfrmPR_Ordem_Producao_Receb::btnConfirmar_ItemClick()
{
    // Walks the rows with their checks, then the limits on the whole receipt, and applies all
    // changes in one call. Each failure returns with the item edit still on and the changes
    // pending, so the user can correct them and confirm again.
    if (!Itens_em_Edicao())
        return;
    vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb_Item;
    // The row being typed is posted first, so the walk and the apply both see its values.
    if (ds.isEditing())
        ds.post();
    // Read once for all items instead of once per row of the walk.
    const QHash<int, TDados_Item> dados = Ler_Dados_Itens();
    const vx::Decimal limite40 = 40;
    bool brutoMenorLiquido = false;
    vx::Decimal totalSubprodutos;
    for (ds.first(); !ds.eof(); ds.next()) {
        const vx::Decimal liquido = Campo_Item("Qtde_Receb_OP_RecItem")->asDecimal();
        const vx::Decimal bruto = Campo_Item("Qtde_Bruta_Receb_OP_RecItem")->asDecimal();
        // The limit holds for the net and the gross weight of each single item: 40.000 passes and
        // 40.001 is refused.
        if (tresCasas(liquido) > limite40 || tresCasas(bruto) > limite40) {
            vx::information(QStringLiteral("Impossível realizar esta operação! Quantidades não podem exceder a máxima permitida para este processo!"));
            return;
        }
        if (bruto < liquido) {
            // Remembered; the walk ends with the checks below on the last item.
            brutoMenorLiquido = true;
            ds.last();
        }
        // The item number joins the row to its data. An item that Ler_Dados_Itens did not return
        // gives a default entry.
        const TDados_Item item = dados.value(int(Campo_Item("ID_Ordem_Producao_Receb_Item")->asInteger()));
        if (item.SubGrupo == kSubGrupo_Subproduto)
            totalSubprodutos += Campo_Item("Qtde_Receb_OP_RecItem")->asDecimal();
        bool parar = false;
        if (!Verificar_Peso_por_Peca(item, ds.recNo(), parar) && parar)
            return;
    }
    ds.first();
    const int ordem = int(Campo("ID_Ordem_Producao")->asInteger());
    const int processo = int(Campo("ID_Ordem_Producao_Proc")->asInteger());
    // The by-products may reach a percentage of the parent lot's quantity in this process: 3% of
    // 20 tonnes allows 0.600. Only items of subgroup 7 were added to the total compared with it.
    const vx::Decimal limite = (Retornar_Perc_Maximo_Geracao_SubProduto(ordem, processo).divide(100, 10))
                               * Retornar_Quantidade_Processo_Lote_Pai(ordem, processo);
    // The cursor is back on the first row, and that item alone decides the exemption: if its
    // subgroup is 9 or 10, the limit is not applied to the receipt.
    const TDados_Item primeiro = dados.value(int(Campo_Item("ID_Ordem_Producao_Receb_Item")->asInteger()));
    if (tresCasas(totalSubprodutos) > tresCasas(limite) && !frmMain->Verificar_Comportamento_Entidade(kExceder_Limite_Sucatas, false)
        && primeiro.SubGrupo != kSubGrupo_Sucata_Terceiros && primeiro.SubGrupo != kSubGrupo_Isento_Limite) {
        vx::information(QStringLiteral("Peso das sucatas não pode exceder ao percentual máximo especificado!"));
        DBGrid_Itens->setFocus();
        return;
    }
    if (brutoMenorLiquido) {
        vx::information(QStringLiteral("Peso Líquido do Item Não pode Exceder o Peso Bruto!"));
        DBGrid_Itens->setFocus();
        return;
    }
    // The result counts the refused rows, whose messages onReconcileError has already shown. Above
    // 0 the item edit goes on with the changes kept.
    if (ds.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível Efetuar Alterações!"));
        return;
    }
    // Ended before the refresh, because Aplicar_Regras_de_Estado leaves the item buttons alone
    // while the items are in edit.
    Habilitar_Edicao_Itens(false);
    Carregar_Itens();
    Aplicar_Regras_de_Estado();
}

void TfrmPR_Ordem_Producao_Receb::btnExcluir_ItemClick()
{
    if (Itens_em_Edicao())
        return;
    if (!Existe_Item()) {
        vx::information(QStringLiteral("Não existem dados a serem excluídos!"));
        return;
    }
    const int recebimento = Recebimento_Atual();
    const int item = int(Campo_Item("ID_Ordem_Producao_Receb_Item")->asInteger());
    // Counted on the server, since the lengths belong to another window and are not loaded here.
    const QString comprimentos = Select_Generico_Valor_SPR(
        QStringLiteral("Select Count(*)  From PR_Ordem_Producao_RecItem_Compr  Where ID_Ordem_Producao_Receb = %1"
                       "    and ID_Ordem_Producao_Receb_Item = %2")
            .arg(vx::sqlNumber(recebimento), vx::sqlNumber(item)));
    if (comprimentos.trimmed().toInt() > 0) {
        vx::information(QStringLiteral("Favor efetuar a exclusão dos Comprimentos do item de recebimento antes da exclusão do mesmo!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir este item? ")))
        return;
    // Sent for the current item whatever its kind, although the command's name speaks of a
    // by-product.
    Enviar_Comando(QStringLiteral("excluir_subproduto_op_receb"), {{QStringLiteral("id_ordem_producao_receb"), QString::number(recebimento)},
                                                                   {QStringLiteral("id_ordem_producao_receb_item"), QString::number(item)},
                                                                   {QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual)}});
    Aplicar_Regras_de_Estado();
}

// ---- By-products ----

void TfrmPR_Ordem_Producao_Receb::btnSucatasClick()
{
    const int recebimento = Recebimento_Atual();
    if (recebimento == 0 || Status_Atual() != kStatus_Aberto || Itens_em_Edicao())
        return;
    // The scrap already on the receipt is not offered again (third parties' scrap may be).
    QVariantList presentes;
    // Each product goes to the selection window as a map of ID_Produto and Descr_Subproduto, the
    // same keys under which the chosen ones come back.
    const QHash<int, TDados_Item> dados = Ler_Dados_Itens();
    for (const TDados_Item &d : dados)
        if (d.Grupo == kGrupo_Sucatas && d.SubGrupo != kSubGrupo_Sucata_Terceiros)
            presentes << QVariantMap{{QStringLiteral("ID_Produto"), d.ID_Produto}, {QStringLiteral("Descr_Subproduto"), d.Descricao_Produto}};
    bool acionado = false;
    QVariantList escolhidas;
    // The first callback hands over the products already present, the second copies the answer.
    // Nothing is inserted unless the window reports a confirmed choice and the list is not empty.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPR_Sucatas"), this, [&](QWidget &w) { w.setProperty("Vetor_Sucatas_Selecionadas", presentes); },
        [&](QWidget &w) {
            acionado = w.property("Retorno_Acionado").toBool();
            escolhidas = w.property("Sucatas_Selecionadas").toList();
        });
    if (!acionado || escolhidas.isEmpty())
        return;
    // The first chosen product stands for the whole selection. If it is scrap other than subgroup
    // 9, the parent lot must belong to the current company; from a lot of another owner only third
    // parties' scrap may be created.
    const int primeiro = escolhidas.first().toMap().value(QStringLiteral("ID_Produto")).toInt();
    if (Retornar_Grupo_Produto(primeiro) == kGrupo_Sucatas && Retornar_SubGrupo_Produto(primeiro) != kSubGrupo_Sucata_Terceiros) {
        const int dono = Select_Generico_Valor_SPR(
                             QStringLiteral("Select IsNull(L.Proprietario_Lote, 0)  From PR_Ordem_Producao_Processo P, CE_Lote L"
                                            "  Where P.ID_Ordem_Producao = %1    and P.ID_Ordem_Producao_Proc = %2    and L.ID_Empresa = P.ID_Empresa"
                                            "    and L.Serie_Lote = P.Serie_Lote_Pai    and L.ID_Lote = P.ID_Lote_Pai")
                                 .arg(vx::sqlNumber(Campo("ID_Ordem_Producao")->asInteger()),
                                      vx::sqlNumber(Campo("ID_Ordem_Producao_Proc")->asInteger())))
                             .trimmed()
                             .toInt();
        if (dono != Retornar_Terceiro_Empresa_Atual()) {
            vx::information(QStringLiteral("Material de Terceiros não permite a criação de Sub-Produtos (Sucata). Somente criação de "
                                           "Sucatas de Terceiros!!!"));
            return;
        }
    }
    // One command per product. The first refusal, which Enviar_Comando has already shown, stops
    // the rest; products accepted before it stay on the receipt and appear with the refresh below.
    for (const QVariant &escolhida : escolhidas) {
        const QVariantMap s = escolhida.toMap();
        if (!Enviar_Comando(QStringLiteral("inserir_subproduto_op_receb"),
                            {{QStringLiteral("id_ordem_producao_receb"), QString::number(recebimento)},
                             {QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual)},
                             {QStringLiteral("id_ordem_producao"), QString::number(Campo("ID_Ordem_Producao")->asInteger())},
                             {QStringLiteral("id_ordem_producao_processo"), QString::number(Campo("ID_Ordem_Producao_Proc")->asInteger())},
                             {QStringLiteral("id_produto"), QString::number(s.value(QStringLiteral("ID_Produto")).toInt())},
                             {QStringLiteral("descr_subproduto"), s.value(QStringLiteral("Descr_Subproduto")).toString()},
                             {QStringLiteral("id_responsavel"), QString::number(frmMain->Entidade_Atual)}}))
            break;
    }
    Aplicar_Regras_de_Estado();
}

// ---- Pop-up menu of the items ----

void TfrmPR_Ordem_Producao_Receb::EditarLote1Click()
{
    if (!Existe_Item() || Itens_em_Edicao())
        return;
    const int item = int(Campo_Item("ID_Ordem_Producao_Receb_Item")->asInteger());
    // The destination type is not among the fields of the grid's dataset, so it comes from
    // Ler_Dados_Itens.
    const int tipoDestino = Ler_Dados_Itens().value(item).Tipo_Destino;
    const QString serie = Campo_Item("Serie_Lote_Filho")->asString().trimmed();
    const int lote = int(Campo_Item("ID_Lote_Filho")->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmAlterar_Lote"), this, [&](QWidget &w) {
        w.setProperty("Serie_Lote", serie);
        w.setProperty("ID_Lote", lote);
        w.setProperty("ID_Terceiro", int(Campo("ID_Terceiro_Pai")->asInteger()));
        w.setProperty("ID_Almoxarifado", int(Campo("ID_Almoxarifado_Pai")->asInteger()));
        w.setProperty("ID_Tipo_Destino", tipoDestino);
    });
    Aplicar_Regras_de_Estado();
    // The refresh reads the items again and loses the position, so the item just worked on is
    // found by its number.
    cdsPR_Ordem_Producao_Receb_Item.locate(QStringLiteral("ID_Ordem_Producao_Receb_Item"), vx::Value(qint64(item)));
}

void TfrmPR_Ordem_Producao_Receb::Comprimentos1Click()
{
    if (!Existe_Item() || Itens_em_Edicao())
        return;
    const int recebimento = Recebimento_Atual();
    const int item = int(Campo_Item("ID_Ordem_Producao_Receb_Item")->asInteger());
    // The property names must match the public fields that the lengths window takes over in its
    // FormShow. Nothing is refreshed afterwards, since this grid shows no lengths.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Producao_RecItem_Compr"), this, [&](QWidget &w) {
        w.setProperty("ID_Ordem_Producao_Receb", recebimento);
        w.setProperty("ID_Ordem_Producao_Receb_Item", item);
    });
}

void TfrmPR_Ordem_Producao_Receb::Atualizar_Inspecao_Fornecedor()
{
    if (!Ativar_Desativar_Inspecao_Fornecedor)
        return;
    // The caption names what a click will do. With S in the flag it offers to deactivate; any
    // other value, or no item at all, offers to activate.
    const bool ativa = Existe_Item() && Campo_Item("Aguardar_Inspecao_Fornecedor")->asString().trimmed() == QStringLiteral("S");
    Ativar_Desativar_Inspecao_Fornecedor->setText(ativa ? QStringLiteral("Desativar Inspeção Fornecedor")
                                                        : QStringLiteral("Ativar Inspeção Fornecedor"));
}

void TfrmPR_Ordem_Producao_Receb::Ativar_Desativar_Inspecao_FornecedorClick()
{
    if (!Existe_Item() || Itens_em_Edicao())
        return;
    // A null flag is neither S nor N, and the click then does nothing.
    vx::Field *flag = Campo_Item("Aguardar_Inspecao_Fornecedor");
    if (flag->isNull())
        return;
    if (Status_Atual() != kStatus_Aberto) {
        vx::information(QStringLiteral("Status não permitido para Ativações/Desativações de inspeções fornecedor"));
        return;
    }
    // The item must have destination type 3 and must not be scrap. An item without a destination
    // comes back with type 0 and is refused here.
    const TDados_Item dados = Ler_Dados_Itens().value(int(Campo_Item("ID_Ordem_Producao_Receb_Item")->asInteger()));
    if (dados.Tipo_Destino != kDestino_Estoque) {
        vx::information(QStringLiteral("Só é possível ativar inspeção fornecedor para lotes com destino ESTOQUE"));
        return;
    }
    if (dados.Grupo == kGrupo_Sucatas) {
        vx::information(QStringLiteral("Não é possível ativar inspeção fornecedor para SUCATAS"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Tem certeza que deseja alterar a inspeção do fornecedor para o lote: ")
                     + Campo_Item("Lote_Filho")->asString().trimmed()))
        return;
    vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb_Item;
    const bool ativa = flag->asString().trimmed() == QStringLiteral("S");
    // The column and the data source are closed to the user, so the code opens the edit itself,
    // turns S into N or anything else into S, and applies it at once instead of waiting for a
    // confirm of the items.
    ds.edit();
    flag->setAsString(ativa ? QStringLiteral("N") : QStringLiteral("S"));
    ds.post();
    if (ds.applyUpdates(0) > 0) {
        ds.cancelUpdates(); // nothing of it stays pending for the next confirm of the items
        vx::information(QStringLiteral("Impossível efetuar alterações"));
    }
    Atualizar_Inspecao_Fornecedor();
}

void TfrmPR_Ordem_Producao_Receb::Atualizar_Painel_Peso_Bruto()
{
    // May be called by an event before the panels exist.
    if (!pnlTotal_Peso_Bruto)
        return;
    const vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb_Item;
    const vx::AggregateField *liquido = ds.aggregateByName(QStringLiteral("Total_Peso_Liquido"));
    const vx::AggregateField *bruto = ds.aggregateByName(QStringLiteral("Total_Peso_Bruto"));
    const bool ativo = ds.active();
    // The sum over no rows is null and is shown as zero in the same format as the other weights.
    pnlTotal_Peso_Liquido->setText(ativo && !liquido->isNull() ? liquido->asString() : vx::formatFloat(kPeso, vx::Decimal()));
    pnlTotal_Peso_Bruto->setText(ativo && !bruto->isNull() ? bruto->asString() : vx::formatFloat(kPeso, vx::Decimal()));
    // With a net total of 10.000, a gross of 11.500 keeps the normal colour and 11.501 turns the
    // panel red. This is only a warning; Verificar_Finalizacao makes the same comparison on the
    // server and blocks the receipt.
    const bool excedente = ativo && !bruto->isNull() && !liquido->isNull()
                           && bruto->asDecimal() > liquido->asDecimal() * vx::Decimal::fromString(u"1.15");
    QPalette cores = pnlTotal_Peso_Bruto->palette();
    // The normal colour has to be set again explicitly, or the panel would stay red once the
    // weights are corrected.
    cores.setColor(QPalette::Window, excedente ? QColor(Qt::red) : palette().color(QPalette::Button));
    pnlTotal_Peso_Bruto->setPalette(cores);
}

// ---- Finalise, cancel, labels ----

bool TfrmPR_Ordem_Producao_Receb::Verificar_Finalizacao()
{
    // The checks run in order and the first that fails shows its message and ends the attempt.
    // Check 4 has to come before 6 and 9, which walk the grid's dataset: with an edit pending they
    // would judge values the server does not have yet.
    const int recebimento = Recebimento_Atual();
    const QString receb = vx::sqlNumber(recebimento);
    const QString ordem = vx::sqlNumber(Campo("ID_Ordem_Producao")->asInteger());
    const QString processo = vx::sqlNumber(Campo("ID_Ordem_Producao_Proc")->asInteger());
    // An answer that is empty or not a whole number reads as 0.
    const auto contar = [](const QString &sql) { return Select_Generico_Valor_SPR(sql).trimmed().toInt(); };
    // 1: a child lot received already by another live receipt of the process.
    if (contar(QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Receb_Item A, PR_Ordem_Producao_Receb_Item B, PR_Ordem_Producao_Receb R"
                              "  Where A.ID_Ordem_Producao_Receb = %1    and B.Serie_Lote_Filho = A.Serie_Lote_Filho"
                              "    and B.ID_Lote_Filho = A.ID_Lote_Filho    and B.ID_Ordem_Producao_Receb <> A.ID_Ordem_Producao_Receb"
                              "    and R.ID_Ordem_Producao_Receb = B.ID_Ordem_Producao_Receb    and R.ID_Ordem_Producao = %2"
                              "    and R.ID_Ordem_Producao_Proc = %3    and IsNull(R.ID_Status_OP_Receb, 0) <> 3")
                   .arg(receb, ordem, processo))
        > 0) {
        vx::information(QStringLiteral("Existem itens deste recebimento que já foram recebidos anteriormente pelo recebimento parcial. Receber um "
                                       "item novamente não é permitido. Favor verificar!!!"));
        return false;
    }
    // 2: a sales-order destination cancelled, or its delivery, item or order in a status that
    // forbids it.
    if (contar(QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Receb_Item I"
                              "  Inner Join PR_Ordem_Producao_Proc_Item_Destino D On D.ID_OP_Proc_Item_Destino = I.ID_OP_Proc_Item_Destino"
                              "  Left Outer Join VD_Pedido_Item_Entrega E On E.ID_Pedido_Venda = D.ID_Pedido_Venda"
                              "    and E.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item    and E.Data_Entrega_Item_PV = D.Data_Entrega_Item_PV"
                              "  Left Outer Join VD_Pedido_Item PI On PI.ID_Pedido_Venda = D.ID_Pedido_Venda"
                              "    and PI.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item"
                              "  Left Outer Join VD_Pedido PV On PV.ID_Pedido_Venda = D.ID_Pedido_Venda"
                              "  Where I.ID_Ordem_Producao_Receb = %1    and IsNull(D.ID_Pedido_Venda, 0) > 0"
                              "    and (D.ID_Resp_Cancelamento Is Not Null    or IsNull(E.ID_Status_PV_Item_Entrega, 0) In (2, 3)"
                              "    or IsNull(PI.ID_Status_Pedido_Item, 0) In (2, 3)    or IsNull(PV.ID_Status_Pedido_Venda, 0) In (5, 6, 7, 8, 10))")
                   .arg(receb))
        > 0) {
        vx::information(QStringLiteral("Existe destino(s) de O.P. para PV/Item/Entrega em status que impede a finalização deste recebimento!"));
        return false;
    }
    // 3: a length without its pieces.
    if (contar(QStringLiteral("Select Count(*)  From PR_Ordem_Producao_RecItem_Compr  Where ID_Ordem_Producao_Receb = %1"
                              "    and IsNull(Qtde_Receb_OP_RecItem_Compr, 0) = 0")
                   .arg(receb))
        > 0) {
        vx::information(QStringLiteral("Existe comprimentos com quantidade de peças não informada!"));
        return false;
    }
    // 4: items being edited.
    if (Itens_em_Edicao()) {
        vx::information(QStringLiteral("Não é possível Finalizar o Recebimento enquanto os Itens estiverem em Modo de Edição!"));
        return false;
    }
    // 5: the parent lot waiting for its inspection.
    if (Verificar_Lote_Aguardando_Inspecao(Campo("Serie_Lote_Pai")->asString().trimmed(), int(Campo("ID_Lote_Pai")->asInteger())))
        return false;
    // 6: the company's own lots going to stock need their observation. The list is built anew
    // at each attempt.
    const QHash<int, TDados_Item> dados = Ler_Dados_Itens();
    // Used twice: here to find the company's own lots, and in check 10 to recognise a parent lot
    // of somebody else.
    const int proprio = Retornar_Terceiro_Empresa_Atual();
    vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Receb_Item;
    Lotes_Destino_Estoque_sem_Observacao.clear();
    for (ds.first(); !ds.eof(); ds.next()) {
        const TDados_Item d = dados.value(int(Campo_Item("ID_Ordem_Producao_Receb_Item")->asInteger()));
        // An item without any destination counts as going to stock, like one of type 3.
        const bool estoque = d.Tipo_Destino == kDestino_Estoque || Campo_Item("ID_OP_Proc_Item_Destino")->isNull();
        // The walk does not stop at the first lot, so a single message names all those without an
        // observation.
        if (estoque && d.Proprietario_Lote == proprio && d.Observacao_Lote.isEmpty())
            Lotes_Destino_Estoque_sem_Observacao += Campo_Item("Lote_Filho")->asString().trimmed() + QStringLiteral("\r\n");
    }
    ds.first();
    if (!Lotes_Destino_Estoque_sem_Observacao.isEmpty()) {
        vx::information(QStringLiteral("Os seguintes Lotes com Destino Estoque não possuem a Observação informada: \n\r")
                        + Lotes_Destino_Estoque_sem_Observacao);
        return false;
    }
    // 7: the gross weights above the nets by more than 15%.
    if (contar(QStringLiteral("Select Case When Sum(IsNull(Qtde_Bruta_Receb_OP_RecItem, 0)) > Sum(IsNull(Qtde_Receb_OP_RecItem, 0)) * 1.15"
                              " Then 1 Else 0 End  From PR_Ordem_Producao_Receb_Item  Where ID_Ordem_Producao_Receb = %1")
                   .arg(receb))
        > 0) {
        vx::information(QStringLiteral("Peso Bruto Excedente. Verifique!!!"));
        return false;
    }
    // 8: the real weight.
    const vx::Decimal real = Campo("Qtde_Real_Prod_Lote_Pai")->asDecimal();
    if (real <= vx::Decimal()) {
        vx::information(QStringLiteral("Favor Informar a Quantidade Real!"));
        return false;
    }
    // 9: quantities, pieces of items invoiced by pieces, bales of finished product.
    vx::Decimal soma;
    // One walk gathers the sum and the three conditions. The messages follow afterwards in a fixed
    // order, so a missing quantity is reported before missing pieces or bales, whichever row it is
    // on.
    bool semQuantidade = false, semPecas = false, semFardos = false;
    for (ds.first(); !ds.eof(); ds.next()) {
        const TDados_Item d = dados.value(int(Campo_Item("ID_Ordem_Producao_Receb_Item")->asInteger()));
        const vx::Decimal liquido = Campo_Item("Qtde_Receb_OP_RecItem")->asDecimal();
        soma += liquido;
        semQuantidade = semQuantidade || liquido <= vx::Decimal();
        semPecas = semPecas || (d.Faturado_por_Pecas && Campo_Item("Qtde_Pecas_Receb_OP_RecItem")->asInteger() < 1);
        // Everything outside the scrap group needs at least one bale, including an item whose
        // group is unknown and reads as 0.
        semFardos = semFardos || (d.Grupo != kGrupo_Sucatas && Campo_Item("Qtde_Fardos_OP_RecItem")->asInteger() < 1);
    }
    ds.first();
    if (semQuantidade) {
        vx::information(QStringLiteral("Existem itens sem quantidade informada!"));
        return false;
    }
    if (semPecas) {
        vx::information(QStringLiteral("Existem itens sem quantidade de peças informada! Esta informação é obrigatória pois os itens estão "
                                       "vinculados a Pedidos de Venda que serão faturados por peça!"));
        return false;
    }
    if (semFardos) {
        vx::information(QStringLiteral("Existem itens de Produto Acabado sem quantidade de Fardos informada!!!"));
        return false;
    }
    // 10: a third party's parent lot gives no more than its balance.
    const QString serie = vx::sqlText(Campo("Serie_Lote_Pai")->asString().trimmed());
    const QString lote = vx::sqlNumber(Campo("ID_Lote_Pai")->asInteger());
    const QString empresa = vx::sqlNumber(Campo("ID_Empresa")->asInteger());
    // Here contar does not count: it just turns the owner's number into an integer.
    const int donoPai = contar(QStringLiteral("Select IsNull(Proprietario_Lote, 0)  From CE_Lote  Where ID_Empresa = %1    and Serie_Lote = %2"
                                              "    and ID_Lote = %3")
                                   .arg(empresa, serie, lote));
    if (donoPai != proprio) {
        // The balance is the one held in the header's warehouse and by the header's third party,
        // not the lot's balance everywhere.
        const QString saldo = Select_Generico_Valor_SPR(
            QStringLiteral("Select IsNull(Saldo_Atual_Lote, 0)  From CE_Lote_Saldo  Where ID_Empresa = %1    and Serie_Lote = %2"
                           "    and ID_Lote = %3    and ID_Almoxarifado = %4    and ID_Terceiro = %5")
                .arg(empresa, serie, lote, vx::sqlNumber(Campo("ID_Almoxarifado_Pai")->asInteger()),
                     vx::sqlNumber(Campo("ID_Terceiro_Pai")->asInteger())));
        // Without a balance row the text is empty and the comparison is skipped. A sum equal to
        // the balance is accepted.
        if (!saldo.trimmed().isEmpty() && soma > decimalDe(saldo)) {
            vx::information(QStringLiteral("Quantidades informadas excedem o Saldo Atual do Lote do Terceiro, por favor verifique!"));
            return false;
        }
    }
    // 11: everything the process took is accounted for.
    const vx::Decimal atual = Campo("Qtde_Atual_Prod_Lote_Pai")->asDecimal();
    // The larger of the two quantities must be covered: with a real one of 10.200 and a current
    // one of 10.000, the items have to add up to at least 10.200. A larger sum passes this check.
    const vx::Decimal referencia = tresCasas(real) > tresCasas(atual) ? real : atual;
    if (tresCasas(soma) < tresCasas(referencia)) {
        vx::information(QStringLiteral("O material alocado para o processo deve ser totalmente liquidado!"));
        return false;
    }
    return true;
}

void TfrmPR_Ordem_Producao_Receb::btnFinalizarClick()
{
    const int recebimento = Recebimento_Atual();
    if (recebimento == 0 || Editando() || Status_Atual() != kStatus_Aberto)
        return;
    if (!Verificar_Finalizacao())
        return;
    if (!vx::confirm(QStringLiteral("Confirma Finalização do Recebimento?")))
        return;
    bool concluido = false;
    // Concluding the process needs a second confirmation, and declining it abandons the whole
    // finalisation, not just the conclusion.
    if (cboProcesso_Concluido->currentText() == QStringLiteral("Sim")) {
        if (!vx::confirm(QStringLiteral("Este processo será totalmente concluído! Confirma?")))
            return;
        concluido = true;
    }
    // Hidden before the command goes out, so it cannot be pressed twice. After a refusal the
    // refresh shows it again if the receipt is still open.
    btnFinalizar->setVisible(false);
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("finalizar_pr_ordem_producao_receb"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_receb"), QString::number(recebimento));
    // The element is present only when the process is to be concluded; otherwise it is left out
    // and not sent with another value.
    if (concluido)
        Adicionar_Elemento_XML(comando, QStringLiteral("processo_concluido"), QStringLiteral("-1"));
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        Aplicar_Regras_de_Estado();
        return;
    }
    // Printed before the list is read again. The base select holds open receipts only, so the one
    // just finalised drops out of it and Recebimento_Atual would then name another receipt or
    // none.
    Imprimir_Etiquetas();
    Reabrir_Tabela(cdsPR_Ordem_Producao_Receb, Sentenca_SQL_Atual);
    // Finds the receipt again when the select in force also covers finalised ones, as a filter
    // may.
    cdsPR_Ordem_Producao_Receb.locate(QStringLiteral("ID_Ordem_Producao_Receb"), vx::Value(qint64(recebimento)));
    Aplicar_Regras_de_Estado();
}

void TfrmPR_Ordem_Producao_Receb::btnCancelar_RecebimentoClick()
{
    const int recebimento = Recebimento_Atual();
    // The permission is tested here too, and not only through the visibility of the button.
    if (recebimento == 0 || Editando() || !Permissao_Cancelar_Recebimento_OP)
        return;
    if (Status_Atual() != kStatus_Finalizado) {
        vx::information(QStringLiteral("Recebimento em status que impede o cancelamento!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma cancelamento do recebimento?")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_pr_ordem_producao_receb"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_ordem_producao_receb"), QString::number(recebimento));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_responsavel_desativacao_reserva"), QString::number(frmMain->Entidade_Atual));
    // This command gives its refusal under mensagem_retorno, so it cannot go through
    // Enviar_Comando, which looks for mensagem_rejeicao.
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_retorno"));
    if (!recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    Abrir_Lista(Sentenca_SQL_Padrao);
}

void TfrmPR_Ordem_Producao_Receb::btnReimprimir_EtiquetaClick()
{
    if (Status_Atual() != kStatus_Finalizado) {
        vx::information(QStringLiteral("Para reimprimir as etiquetas é necessário que o recebimento esteja ativo."));
        return;
    }
    Imprimir_Etiquetas();
}

void TfrmPR_Ordem_Producao_Receb::Imprimir_Etiquetas()
{
    // The window opened here does the printing and learns the receipt from its properties. The
    // list must still stand on the receipt concerned when this is called.
    const int recebimento = Recebimento_Atual();
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &w) {
        w.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        w.setProperty("ID_Ordem_Producao_Receb", recebimento);
    });
}

// Builds the command from name and value pairs, in the order given, and tells whether it was
// accepted. btnSucatasClick uses the result to stop its series; the other callers go on to reload
// either way.
bool TfrmPR_Ordem_Producao_Receb::Enviar_Comando(const QString &Nome, const QList<QPair<QString, QString>> &Elementos)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, Nome);
    for (const auto &[elemento, valor] : Elementos)
        Adicionar_Elemento_XML(comando, elemento, valor);
    // The window reloads from the server whatever the reply; a refusal is still shown.
    const QString recusa = Texto_da_Recusa(Executar_Comando(Enviar_Comando_SPR, comando), QStringLiteral("mensagem_rejeicao"));
    if (recusa.isEmpty())
        return true;
    vx::information(recusa);
    return false;
}

void registerWindows_UfrmPR_Ordem_Producao_Receb()
{
    // The registry opens the window under this name.
    vx::registerWindow<TfrmPR_Ordem_Producao_Receb>(QStringLiteral("TfrmPR_Ordem_Producao_Receb"));
}
