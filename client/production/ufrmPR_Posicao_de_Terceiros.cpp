/*
 * Lists goods that third parties are holding, with the balance still to come back and its total,
 * and lets the user filter, sort and print the list. A constant description supplies the title,
 * columns, balance field, SQL builder and print function, and the constructor builds the dataset,
 * grid and total label from it. The first load runs when the dialog is shown. Filtering, ticking
 * the check box and clicking a column title all end in the same load method, which reads the
 * remembered third party and the check box state, rebuilds the SQL and refreshes the total.
 * Finishing the dialog closes the dataset.
 */
#include "client/production/ufrmPR_Posicao_de_Terceiros.h"

#include "client/production/Producao_Relatorios.h"
#include "client/production/Producao_Sql.h"
#include "client/production/UrptPR_Posicao_de_Terceiros.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>

namespace Posicao_Terceiros {

using FT = vx::FieldType;

// The field names must match the column aliases produced by the SQL builder. ID_Terceiro is hidden
// from the user but has to stay, because the index, the title sort and the Terceiro button all
// read it. Saldo_Pedido is declared with 18 and 3 to agree with the decimal(18,3) cast in the
// query.
constexpr vx::FieldRow kCampos[] = {
    {"Nome_Fantasia", "Beneficiador", FT::String},
    {"ID_Terceiro", "Terceiro", FT::Integer, 0, 0, vx::Hidden},
    {"NF_Remessa", "NF Remessa", FT::Integer},
    {"Data_Emissao_NF_Fat", "Dt. Emissão NF", FT::DateTime},
    {"ID_Pedido_Compra", "Ped. Compra", FT::Integer},
    {"OP_Processo", "OP /Processo", FT::String, 10},
    {"Data_Previsao_Processo", "Previsão", FT::DateTime},
    {"Lote", "Lote", FT::String, 8},
    {"Descricao_Lote", "Descrição", FT::String},
    {"Saldo_Pedido", "Saldo à Receber", FT::BCD, 18, 3},
    {"Descricao_Entrada_Saida", "Descrição CFOP", FT::String, 50},
};

// The initialisers are positional, so their order must follow the struct. The balance field named
// here must be one of the rows in kCampos, since the total is built as a Sum over it. The SQL
// builder is held as a plain function pointer, so it has no access to the form and receives all it
// needs as arguments.
const TPosicao_de_Terceiros kEm_Poder_de_Terceiros{
    "TfrmPR_Posicao_de_Terceiros",
    "Posição de Terceiros (Materiais em Poder de Terceiros)",
    kCampos,
    "Saldo_Pedido",
    "Total_a_Receber",
    "Qtde. Total à Receber: ",
    &TfrmPR_Posicao_de_Terceiros::Sentenca_Materiais_em_Poder_de_Terceiros,
    &Imprimir_Posicao_de_Terceiros<TrptPR_Posicao_de_Terceiros>,
};

} // namespace Posicao_Terceiros

// Default variant: delegates to the constructor below with the description of materials held by
// third parties.
TfrmPR_Posicao_de_Terceiros::TfrmPR_Posicao_de_Terceiros(QWidget *owner)
    : TfrmPR_Posicao_de_Terceiros(owner, Posicao_Terceiros::kEm_Poder_de_Terceiros)
{
}

// Needs frmMain to exist already, because the dataset takes its connection from it. No data is
// fetched here; the dataset is only configured, and opening waits for the show event.
TfrmPR_Posicao_de_Terceiros::TfrmPR_Posicao_de_Terceiros(QWidget *owner, const TPosicao_de_Terceiros &Posicao)
    : QDialog(owner), posicao_(Posicao)
{
    // Drops the leading T of the class name, so "TfrmPR_Posicao_de_Terceiros" gives the object
    // name "frmPR_Posicao_de_Terceiros".
    setObjectName(QString::fromLatin1(Posicao.Classe).mid(1));
    setWindowTitle(QString::fromUtf8(Posicao.Titulo));
    resize(1180, 560);
    cdsPR_Posicao_de_Terceiros.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao"));
    // The callback ignores its argument and returns three decimals each time, matching the scale
    // of the balance column.
    vx::declareFieldRows(cdsPR_Posicao_de_Terceiros, Posicao.Campos, [](int) { return QStringLiteral("#0.000"); });
    // Has to come after the field declaration, as the loop only reaches fields that already exist.
    for (int i = 0; i < cdsPR_Posicao_de_Terceiros.fieldCount(); ++i)
        cdsPR_Posicao_de_Terceiros.field(i)->setReadOnly(true);
    // The query has no Order By, so this index is what keeps the rows of one third party together.
    cdsPR_Posicao_de_Terceiros.setIndexFieldNames(QStringLiteral("ID_Terceiro"));
    // For this description the expression becomes "Sum(Saldo_Pedido)" under the name
    // Total_a_Receber. The load method looks the aggregate up by that same name, so both must come
    // from the description.
    cdsPR_Posicao_de_Terceiros.addAggregate(QString::fromLatin1(Posicao.Agregado),
                                            QStringLiteral("Sum(%1)").arg(QString::fromLatin1(Posicao.Campo_Saldo)))
        ->setDisplayFormat(QStringLiteral("#0.000"));
    dsPR_Posicao_de_Terceiros.setDataSet(&cdsPR_Posicao_de_Terceiros);
    dsPR_Posicao_de_Terceiros.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    btnPrimeiro = barra.button(QStringLiteral("btnPrimeiro"), QStringLiteral("primeiro"), QStringLiteral("Primeiro"),
                               [this] { cdsPR_Posicao_de_Terceiros.first(); });
    btnAnterior = barra.button(QStringLiteral("btnAnterior"), QStringLiteral("anterior"), QStringLiteral("Anterior"),
                               [this] { cdsPR_Posicao_de_Terceiros.prior(); });
    btnProximo = barra.button(QStringLiteral("btnProximo"), QStringLiteral("proximo"), QStringLiteral("Próximo"),
                              [this] { cdsPR_Posicao_de_Terceiros.next(); });
    btnUltimo = barra.button(QStringLiteral("btnUltimo"), QStringLiteral("ultimo"), QStringLiteral("Último"),
                             [this] { cdsPR_Posicao_de_Terceiros.last(); });
    barra.separator();
    btnFiltrar = barra.button(QStringLiteral("btnFiltrar"), QStringLiteral("filtrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnTerceiro = barra.button(QStringLiteral("btnTerceiro"), QStringLiteral("cliente"), QStringLiteral("Terceiro"),
                               [this] { btnTerceiroClick(); });
    btnImprimir = barra.button(QStringLiteral("btnImprimir"), QStringLiteral("imprimir"), QStringLiteral("Imprimir"),
                               [this] { btnImprimirClick(); });

    auto opcoes = form.row();
    chbListar_Somente_NFS_com_Lote = opcoes.add(QStringLiteral("chbListar_Somente_NFS_com_Lote"),
                                                new QCheckBox(QStringLiteral("Listar Somente Notas Fiscais com Lote")));
    opcoes.stretch();
    vx::onClick(chbListar_Somente_NFS_com_Lote, [this] { chbListar_Somente_NFS_com_LoteClick(); });

    grdPR_Posicao_de_Terceiros = form.add(QStringLiteral("grdPR_Posicao_de_Terceiros"), new vx::DBGrid(&dsPR_Posicao_de_Terceiros),
                                          QString::fromUtf8(Posicao.Titulo));
    grdPR_Posicao_de_Terceiros->setReadOnly(true);
    grdPR_Posicao_de_Terceiros->setConfirmDelete(false);
    grdPR_Posicao_de_Terceiros->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPR_Posicao_de_Terceiros->onTitleClick = [this](vx::Field *f) { grdPR_Posicao_de_TerceirosTitleClick(f); };

    auto total = form.row();
    total.stretch();
    lblTotal = total.label(QStringLiteral("lblTotal"), QString::fromUtf8(Posicao.Rotulo_Total));
    lblTotal->setStyleSheet(QStringLiteral("font-weight: bold"));
    lblValor_Total = total.label(QStringLiteral("lblValor_Total"), QString());
    lblValor_Total->setStyleSheet(QStringLiteral("font-weight: bold"));
    // Reserves room for eight integer digits and three decimals, so the right-aligned total does
    // not shift the row as its value changes.
    lblValor_Total->setMinimumWidth(lblValor_Total->fontMetrics().horizontalAdvance(QStringLiteral("00000000,000")));
    lblValor_Total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. They are skipped so that the list is not queried again and the user's current row is
// kept.
void TfrmPR_Posicao_de_Terceiros::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// QDialog routes accept, reject and the window's close button through done, so the dataset is
// closed whichever way the dialog ends.
void TfrmPR_Posicao_de_Terceiros::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmPR_Posicao_de_Terceiros::FormShow()
{
    // Zero means no filter: the SQL condition "(0 = 0 or ...)" is then true for each third party.
    Carregar_Dados_Posicao_de_Terceiros(0);
}

// The order matters: the dataset is closed before its command text changes, and the total is read
// only after the reopening, when the aggregate covers the new rows. The check box is read at this
// moment, so callers need not pass its state.
void TfrmPR_Posicao_de_Terceiros::Carregar_Dados_Posicao_de_Terceiros(int ID_Terceiro)
{
    Mensagem_Aguarde aguarde;
    cdsPR_Posicao_de_Terceiros.close();
    cdsPR_Posicao_de_Terceiros.setCommandText(
        posicao_.Sentenca(frmMain->Empresa_Atual, ID_Terceiro, chbListar_Somente_NFS_com_Lote->isChecked()));
    cdsPR_Posicao_de_Terceiros.open();
    lblValor_Total->setText(cdsPR_Posicao_de_Terceiros.aggregateByName(QString::fromLatin1(posicao_.Agregado))->asString());
}

void TfrmPR_Posicao_de_Terceiros::btnFiltrarClick()
{
    // Filled through a reference by the second callback below, so the code relies on that callback
    // having run by the time open returns.
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", 3); },
        [&](QWidget &w) { escolhido = int(w.property("ID_Terceiro_Selecionado").toLongLong()); });
    // Folds a missing or negative choice into zero. The SQL treats only zero as "all", so a value
    // such as -1 would otherwise look for a third party with that number and list nothing.
    ID_Terceiro_Selecionado = escolhido > 0 ? escolhido : 0;
    Carregar_Dados_Posicao_de_Terceiros(ID_Terceiro_Selecionado);
}

void TfrmPR_Posicao_de_Terceiros::chbListar_Somente_NFS_com_LoteClick()
{
    // Reuses the remembered third party, so switching the option keeps the current filter.
    Carregar_Dados_Posicao_de_Terceiros(ID_Terceiro_Selecionado);
}

void TfrmPR_Posicao_de_Terceiros::grdPR_Posicao_de_TerceirosTitleClick(vx::Field *Campo)
{
    if (!Campo || Campo->isCalculated())
        return;
    // The third party stays the leading key, so sorting happens inside each group: a click on Lote
    // gives "ID_Terceiro;Lote".
    cdsPR_Posicao_de_Terceiros.setIndexFieldNames(QStringLiteral("ID_Terceiro;") + Campo->fieldName());
    Carregar_Dados_Posicao_de_Terceiros(ID_Terceiro_Selecionado);
}

void TfrmPR_Posicao_de_Terceiros::btnTerceiroClick()
{
    // Without a current row there is no third party to open.
    if (!cdsPR_Posicao_de_Terceiros.active() || cdsPR_Posicao_de_Terceiros.isEmpty())
        return;
    // Copied into a local and captured by value, so the callback does not depend on the dataset's
    // current row.
    const int terceiro = int(cdsPR_Posicao_de_Terceiros.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro"), this, [terceiro](QWidget &cadastro) {
        cadastro.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Empresa = %1    and ID_Terceiro = %2")
                                                       .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(terceiro)));
    });
}

void TfrmPR_Posicao_de_Terceiros::btnImprimirClick()
{
    if (!cdsPR_Posicao_de_Terceiros.active() || cdsPR_Posicao_de_Terceiros.isEmpty())
        return;
    // Prints the rows as loaded, with the filter in force, and passes the window title along.
    posicao_.Imprimir(this, cdsPR_Posicao_de_Terceiros, windowTitle());
}

void TfrmPR_Posicao_de_Terceiros::FormClose()
{
    cdsPR_Posicao_de_Terceiros.close();
}

// Builds the whole query as text; ID_Terceiro zero lists all third parties. The left joins keep a
// lot that has no open process or invoice: its NF_Remessa becomes 0 and its OP_Processo
// '000000/00'. Order 123 with process 4 reads '000123/04'. The arg call with several strings
// replaces the markers in one pass, so a marker used twice, such as %5, gets the same value in
// both places.
QString TfrmPR_Posicao_de_Terceiros::Sentenca_Materiais_em_Poder_de_Terceiros(int ID_Empresa, int ID_Terceiro, bool Somente_com_Lote)
{
    const QString empresa = vx::sqlNumber(ID_Empresa);
    // The lots at processors: their balances in warehouse 2 under a third party other than the
    // company's own record, with the open external process of the lot at that processor and the
    // latest of its shipping invoices to that third party (status 2 or 3, remittance operations).
    QString sql = QStringLiteral(
        "Select T.Nome_Fantasia, S.ID_Terceiro, IsNull(R.NF_Remessa, 0) as NF_Remessa, R.Data_Emissao_NF_Fat, P.ID_Pedido_Compra,"
        " IsNull(Right('000000' + Cast(P.ID_Ordem_Producao as varchar(10)), 6) + '/'"
        " + Right('00' + Cast(P.ID_Ordem_Producao_Proc as varchar(10)), 2), '000000/00') as OP_Processo,"
        " P.Data_Previsao_Processo, %1 as Lote, L.Descricao_Lote,"
        " Cast(S.Saldo_Atual_Lote as decimal(18,3)) as Saldo_Pedido, R.Descricao_Entrada_Saida"
        " From CE_Lote_Saldo S"
        " Inner Join CE_Lote L On L.ID_Empresa = S.ID_Empresa and L.Serie_Lote = S.Serie_Lote and L.ID_Lote = S.ID_Lote"
        " Inner Join PG_Terceiro T On T.ID_Terceiro = S.ID_Terceiro"
        " Left Join PR_Ordem_Producao_Processo P On P.ID_Empresa = S.ID_Empresa and P.Serie_Lote_Pai = S.Serie_Lote"
        " and P.ID_Lote_Pai = S.ID_Lote and P.ID_Terceiro_Processo = S.ID_Terceiro and P.Processo_Interno = 'N' and P.ID_Status_Processo = 2"
        " Left Join (Select N.ID_Empresa, N.ID_Terceiro, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, Max(N.ID_Nota_Fiscal) as NF_Remessa,"
        " Max(N.Data_Emissao_NF_Fat) as Data_Emissao_NF_Fat, Max(ES.Descricao_Entrada_Saida) as Descricao_Entrada_Saida"
        " From FA_Nota_Fiscal N Inner Join FA_Nota_Fiscal_Item I On I.ID_Serie = N.ID_Serie and I.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
        " Left Join PG_Entrada_Saida ES On ES.ID_Empresa = I.ID_Empresa and ES.ID_Entrada_Saida = I.ID_Entrada_Saida"
        " Where I.ID_Lote_Item_Fat Is Not Null and I.ID_Entrada_Saida In (%2) and N.ID_Status_Faturamento In (2, 3)"
        " Group By N.ID_Empresa, N.ID_Terceiro, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat) R"
        " On R.ID_Empresa = S.ID_Empresa and R.ID_Terceiro = S.ID_Terceiro and R.Serie_Lote_Item_Fat = S.Serie_Lote"
        " and R.ID_Lote_Item_Fat = S.ID_Lote"
        " Where S.ID_Empresa = %3 and S.ID_Almoxarifado = 2 and S.Saldo_Atual_Lote > 0 and S.ID_Terceiro <> %4"
        " and (%5 = 0 or S.ID_Terceiro = %5)")
                      .arg(Numero_de_Lote_Producao(QStringLiteral("S.Serie_Lote"), QStringLiteral("S.ID_Lote")),
                           Operacoes_dos_CFOP({"901", "905"}, QStringLiteral("S"), ID_Empresa), empresa,
                           vx::sqlNumber(Retornar_Terceiro_Empresa_Atual()), vx::sqlNumber(ID_Terceiro));
    // The lots alone are wanted, so the half for goods without lot is left out.
    if (Somente_com_Lote)
        return sql;

    // Goods without lot sent out under a return-expected operation while their returns, received
    // in finalised receipts, do not add up to what went out.
    const QString devolvido = QStringLiteral(
        "IsNull((Select Sum(RI.Quantidade_Recebida) From CO_Recebimento_Item RI"
        " Inner Join CO_Recebimento R On R.ID_Recebimento = RI.ID_Recebimento"
        " Where R.ID_Status_Recebimento = 2 and RI.ID_Serie_NF_Saida = I.ID_Serie and RI.ID_Nota_Fiscal_Saida = I.ID_Nota_Fiscal"
        " and RI.ID_Nota_Fiscal_Item_Saida = I.ID_Nota_Fiscal_Item), 0)");
    // The columns must keep the number and order of the first Select, which also provides their
    // names; hence the Null and empty placeholders for process data. The balance is the quantity
    // shipped less the quantity returned: 100 sent and 40 received back shows 60, while 100
    // received back fails "100 < 100" and the item drops out. With no returns the sum is null,
    // which IsNull turns into 0, so the full quantity is shown.
    sql += QStringLiteral(
               " Union"
               " Select T.Nome_Fantasia, N.ID_Terceiro, N.ID_Nota_Fiscal as NF_Remessa, N.Data_Emissao_NF_Fat,"
               " Null as ID_Pedido_Compra, '' as OP_Processo, Null as Data_Previsao_Processo, '' as Lote,"
               " D.Descricao_Produto as Descricao_Lote, Cast(I.Quantidade_Item_Fat - %1 as decimal(18,3)) as Saldo_Pedido,"
               " ES.Descricao_Entrada_Saida"
               " From FA_Nota_Fiscal_Item I"
               " Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
               " Inner Join PG_Terceiro T On T.ID_Terceiro = N.ID_Terceiro"
               " Left Join CE_Produto D On D.ID_Produto = I.ID_Produto_Item_Fat"
               " Left Join PG_Entrada_Saida ES On ES.ID_Empresa = I.ID_Empresa and ES.ID_Entrada_Saida = I.ID_Entrada_Saida"
               " Where I.ID_Empresa = %2 and I.ID_Lote_Item_Fat Is Null and I.ID_Entrada_Saida In (%3)"
               " and IsNull(I.Ignorar_Pendencia_Dev_Mercadoria, 'N') <> 'S' and N.ID_Status_Faturamento In (2, 3)"
               " and N.ID_Especie = 55 and N.Data_Emissao_NF_Fat >= %4 and %1 < I.Quantidade_Item_Fat"
               " and (%5 = 0 or N.ID_Terceiro = %5)")
               .arg(devolvido, empresa,
                    Operacoes_dos_CFOP({"901", "905", "912", "914", "915", "920", "554", "908"}, QStringLiteral("S"), ID_Empresa),
                    QString::fromLatin1(kInicio_Pendencias_sem_Lote), vx::sqlNumber(ID_Terceiro));
    return sql;
}

// Makes the form available by its class name, the same mechanism this form uses to open the
// third-party search and record windows. It must run before anything asks the registry for this
// name.
void registerWindows_ufrmPR_Posicao_de_Terceiros()
{
    vx::registerWindow<TfrmPR_Posicao_de_Terceiros>(QStringLiteral("TfrmPR_Posicao_de_Terceiros"));
}
