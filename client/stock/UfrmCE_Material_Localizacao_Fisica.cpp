/*
 * Asks for stock locations and an optional lot owner, then previews a report of the lot balances
 * that match. The first show loads the company's locations into a checkable list. Printing turns
 * the ticked lines into a list of SQL literals in Localizacao_Selecionada, builds the command text
 * of cdsCE_Lote_Saldo from it and from ID_Terceiro_Proprietario_Lote, and opens that dataset for
 * the report. The dialog closes once the preview returns.
 */
#include "client/stock/UfrmCE_Material_Localizacao_Fisica.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/UrptMaterial_Localizacao_Fisica.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSizePolicy>
#include <QStringList>
#include <QToolButton>
#include <QVariant>
#include <QVariantList>

TfrmCE_Material_Localizacao_Fisica::TfrmCE_Material_Localizacao_Fisica(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Material_Localizacao_Fisica"));
    setWindowTitle(QStringLiteral("Localização Física do Material em Estoque"));
    // Bound once here; the command text is built anew at each print.
    cdsCE_Lote_Saldo.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspCE_Lote"));

    vx::FormBuilder form(this);
    auto localizacao = form.group(QStringLiteral("grpLocalizacao"), QStringLiteral("Localização"));
    RxChkLBCE_Localizacao =
        localizacao.add(QStringLiteral("RxChkLBCE_Localizacao"), new vx::ParallelListBox(1), QStringLiteral("Localização"));
    RxChkLBCE_Localizacao->setCheckable(true);
    rxchbMarcar_Desmarcar_Todos =
        localizacao.add(QStringLiteral("rxchbMarcar_Desmarcar_Todos"), new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos")));
    rxchbMarcar_Desmarcar_Todos->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Stays disabled until FormCreate has found at least one location to tick.
    rxchbMarcar_Desmarcar_Todos->setEnabled(false);
    // Uses clicked, not toggled, so only a user's action changes the lines; setting the box from
    // code would not.
    QObject::connect(rxchbMarcar_Desmarcar_Todos, &QCheckBox::clicked, this,
                     [this] { vx::guarded([this] { rxchbMarcar_Desmarcar_TodosClick(); }); });

    auto proprietario = form.row();
    edtProprietario_Lote = proprietario.field(QStringLiteral("Proprietário do Lote"), QStringLiteral("edtProprietario_Lote"), new QLineEdit);
    // The name can only come from the search, which keeps the text shown in step with the ID used
    // as filter.
    edtProprietario_Lote->setReadOnly(true);
    edtProprietario_Lote->setMinimumWidth(320);
    btnProcura_Proprietario_Lote =
        proprietario.add<QToolButton>(QStringLiteral("btnProcura_Proprietario_Lote"), nullptr, QStringLiteral("Procurar o Proprietário do Lote"));
    btnProcura_Proprietario_Lote->setText(QStringLiteral("..."));
    vx::onClick(btnProcura_Proprietario_Lote, [this] { btnProcura_Proprietario_LoteClick(); });
    btnImprimir = form.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmCE_Material_Localizacao_Fisica::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored, and must not load the list again.
    if (criada_ || event->spontaneous())
        return;
    // Set before loading, so a show event that arrives during FormCreate, or after it has failed,
    // does not start it a second time.
    criada_ = true;
    vx::guarded([this] { FormCreate(); });
}

void TfrmCE_Material_Localizacao_Fisica::FormCreate()
{
    Abrir_Tabela(cdsCE_Localizacao, QStringLiteral("SCE"), QStringLiteral("dspCE_Localizacao"),
                 QStringLiteral("Select Descricao_Localizacao  From CE_Localizacao  Where ID_Empresa = %1  Order By Descricao_Localizacao")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    RxChkLBCE_Localizacao->clearLines();
    for (cdsCE_Localizacao.first(); !cdsCE_Localizacao.eof(); cdsCE_Localizacao.next()) {
        const QString descricao = cdsCE_Localizacao.fieldByName(QStringLiteral("Descricao_Localizacao"))->asString();
        // The line shows the trimmed text but carries the description exactly as stored, because
        // the query later compares that hidden value with the column.
        RxChkLBCE_Localizacao->addLine(descricao.trimmed(), {descricao});
    }
    rxchbMarcar_Desmarcar_Todos->setEnabled(RxChkLBCE_Localizacao->lineCount() > 0);
}

void TfrmCE_Material_Localizacao_Fisica::rxchbMarcar_Desmarcar_TodosClick()
{
    // Works in one direction: each line takes the state of the box, while nothing here adjusts the
    // box when a single line is changed.
    for (int i = 0; i < RxChkLBCE_Localizacao->lineCount(); ++i)
        RxChkLBCE_Localizacao->setChecked(i, rxchbMarcar_Desmarcar_Todos->isChecked());
}

void TfrmCE_Material_Localizacao_Fisica::btnProcura_Proprietario_LoteClick()
{
    // The first callback sets up the search window before it is used; the second reads the choice
    // from its properties afterwards.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &procura) {
            procura.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            procura.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 1, 3});
            procura.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [this](QWidget &procura) {
            // A search closed without a choice clears the filter.
            const int terceiro = procura.property("ID_Terceiro_Selecionado").toInt();
            // Zero means no owner filter, and toInt also gives 0 when the property was never set.
            // The ID and the name are replaced together, so they cannot disagree.
            ID_Terceiro_Proprietario_Lote = terceiro > 0 ? terceiro : 0;
            edtProprietario_Lote->setText(terceiro > 0 ? procura.property("Razao_Social_Terceiro_Selecionado").toString() : QString());
        });
}

void TfrmCE_Material_Localizacao_Fisica::btnImprimirClick()
{
    QStringList marcadas;
    // Each description is turned into a literal on its own before joining, so a comma or quote
    // inside one cannot split the list. Two ticked lines A1 and B2 become 'A1','B2'.
    for (const QString &local : RxChkLBCE_Localizacao->checkedHidden())
        marcadas << vx::sqlText(local);
    Localizacao_Selecionada = marcadas.join(QLatin1Char(','));
    // Reads Localizacao_Selecionada, so it has to come after the join above and before the dataset
    // is opened.
    Montar_Consulta_Localizacao_Fisica();

    {
        // The report works on the dataset passed to it, so this block ends its life before the
        // dataset is closed below.
        TrptMaterial_Localizacao_Fisica relatorio(cdsCE_Lote_Saldo, this);
        relatorio.lblEmpresa->setText(Retornar_Razao_Social_Empresa_Atual());
        // An open dataset is closed first so that open runs the new command text.
        if (cdsCE_Lote_Saldo.active())
            cdsCE_Lote_Saldo.close();
        cdsCE_Lote_Saldo.open();
        relatorio.Visualizar();
    }
    cdsCE_Lote_Saldo.close();
    close();
}

// Selects positive balances of the current company. Owner, location and warehouse use left joins,
// so a balance lacking one of them still appears, while the lot, product and product type must
// exist. IsNull turns a missing product group into 0; without it the comparison with 6 would be
// unknown and drop the row. With nothing ticked, the result is only the balances without a
// location, not all of them. Both values go through one arg call, so a percent sign in the first
// is not taken as a placeholder.
void TfrmCE_Material_Localizacao_Fisica::Montar_Consulta_Localizacao_Fisica()
{
    // A balance without a location (or whose location is gone) has no description.
    QString sentenca =
        QStringLiteral("Select L.Descricao_Localizacao, F.Nome_Almoxarifado, %1 as Numero_de_Lote, B.Descricao_Lote,"
                       " A.Saldo_Atual_Lote, E.Nome_Fantasia as Nome_Fantasia_Proprietario_Lote"
                       "  From CE_Lote_Saldo A"
                       "  Inner Join CE_Lote B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote and B.ID_Lote = A.ID_Lote"
                       "  Inner Join CE_Produto C On C.ID_Produto = B.ID_Produto"
                       "  Inner Join CE_Tipo_Produto D On D.ID_Tipo_Produto = C.ID_Tipo_Produto"
                       "  Left Join PG_Terceiro E On E.ID_Terceiro = B.Proprietario_Lote"
                       "  Left Join CE_Localizacao L On L.ID_Localizacao = A.ID_Localizacao"
                       "  Left Join PG_Almoxarifado F On F.ID_Almoxarifado = A.ID_Almoxarifado"
                       "  Where A.ID_Empresa = %2 and A.Saldo_Atual_Lote > 0 and IsNull(D.ID_Grupo_Produto, 0) <> 6")
            .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("A.Serie_Lote"), QStringLiteral("A.ID_Lote")),
                 vx::sqlNumber(frmMain->Empresa_Atual));
    // Added only for a chosen owner; otherwise lots of every owner, and lots with none, remain.
    if (ID_Terceiro_Proprietario_Lote > 0)
        sentenca += QStringLiteral(" and B.Proprietario_Lote = ") + vx::sqlNumber(ID_Terceiro_Proprietario_Lote);
    // The descriptions enter as quoted literals.
    if (Localizacao_Selecionada.isEmpty())
        sentenca += QStringLiteral(" and L.ID_Localizacao is null");
    else
        sentenca += QStringLiteral(" and L.Descricao_Localizacao in (") + Localizacao_Selecionada + QLatin1Char(')');
    // Sorting by location first keeps the rows of one location together, and then the rows of one
    // lot within it.
    sentenca += QStringLiteral("  Order By L.Descricao_Localizacao, A.Serie_Lote, A.ID_Lote, A.ID_Almoxarifado");
    // Only stores the text; the caller opens the dataset, which is when the query runs.
    cdsCE_Lote_Saldo.setCommandText(sentenca);
}

void registerWindows_UfrmCE_Material_Localizacao_Fisica()
{
    // Lets other windows open this one by its class name, as the owner search is opened above.
    vx::registerWindow<TfrmCE_Material_Localizacao_Fisica>(QStringLiteral("TfrmCE_Material_Localizacao_Fisica"));
}
