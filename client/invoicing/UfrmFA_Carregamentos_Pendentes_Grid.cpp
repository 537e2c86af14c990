/*
 * Lists the rows of a select supplied by the opener, adds up their quantities by distribution type
 * and hands one loading's number back. The first show event takes the select from a property and
 * calls Carregar_Pendentes, which fills the dataset that the grid, the totals, the double click
 * and the print work from. A double click stores the number and accepts the dialog; closing it
 * otherwise leaves the number as it was.
 */
#include "client/invoicing/UfrmFA_Carregamentos_Pendentes_Grid.h"

#include "client/invoicing/UrptFA_Carregamentos_Pendentes.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/Format.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

const QString kCpg_Formato_Total = QStringLiteral("#,###,##0.000");

// The select comes from the opener and has to return these column names; the loading's number, the
// distribution type and the gross quantity are also read by name in the methods below.
const vx::FieldRow kCpg_Campos[] = {
    {"ID_Carregamento", "Carregamento", vx::FieldType::Integer},
    {"Descr_Status_Carregamento", "Status", vx::FieldType::String, 40},
    {"Terceiro", "Terceiro", vx::FieldType::String, 60},
    {"Quantidade_Bruta_Carregada", "Quantidade", vx::FieldType::BCD, 18, 3},
    {"Descricao_Tipo_Distribuicao", "Tipo Distribuição", vx::FieldType::String, 30},
    {"Descricao_Tipo_Caminhao", "Tipo Caminhão", vx::FieldType::String, 50},
    {"Quantidade_Total_Carregada", "Qtd. Total Carregada", vx::FieldType::BCD, 18, 3},
};

// The minimum width fits 9.999.999,999 in the box's own font, plus 16 pixels.
QLineEdit *cpgTotal(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *e = linha.field<QLineEdit>(legenda, nome);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999,999")) + 16);
    return e;
}

} // namespace

TfrmFA_Carregamentos_Pendentes_Grid::TfrmFA_Carregamentos_Pendentes_Grid(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFA_Carregamentos_Pendentes_Grid"));
    setWindowTitle(QStringLiteral("Carregamentos Pendentes"));
    vx::declareFieldRows(cdsFA_Carregamentos_Pendentes, kCpg_Campos, [](int) { return QStringLiteral("#,##0.000"); });

    vx::FormBuilder form(this);
    dbgCarregamentos_Pendentes = form.add(QStringLiteral("dbgCarregamentos_Pendentes"), new vx::DBGrid(&dsFA_Carregamentos_Pendentes),
                                          QStringLiteral("Carregamentos Pendentes"));
    dbgCarregamentos_Pendentes->setReadOnly(true);
    dbgCarregamentos_Pendentes->setMinimumHeight(300);
    dbgCarregamentos_Pendentes->onTitleClick = [](vx::Field *campo) { vx::DBGrid::sortByField(campo); };
    dbgCarregamentos_Pendentes->onDoubleClick = [this] { dbgCarregamentos_PendentesDblClick(); };
    PopupMenu1 = vx::named(new QMenu(this), QStringLiteral("PopupMenu1"));
    mniImprimir = PopupMenu1->addAction(QStringLiteral("&Imprimir"));
    mniImprimir->setObjectName(QStringLiteral("mniImprimir"));
    QObject::connect(mniImprimir, &QAction::triggered, this, [this] { vx::guarded([this] { mniImprimirClick(); }); });
    // Without this policy Qt does not emit customContextMenuRequested. For a scroll area the
    // signal's point is relative to the viewport, so it is mapped from there; mapping from the
    // grid itself could shift the menu.
    dbgCarregamentos_Pendentes->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dbgCarregamentos_Pendentes, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { PopupMenu1->popup(dbgCarregamentos_Pendentes->viewport()->mapToGlobal(p)); });

    auto totais = form.group(QStringLiteral("gbQuantidades_Pendentes"), QStringLiteral("Quantidades Pendentes")).row();
    edtTotal_Retira = cpgTotal(totais, QStringLiteral("Retira"), QStringLiteral("edtTotal_Retira"));
    edtTotal_Entrega = cpgTotal(totais, QStringLiteral("Entrega"), QStringLiteral("edtTotal_Entrega"));
    totais.stretch();
    setProperty("ID_Carregamento_Selecionado", ID_Carregamento_Selecionado);
}

void TfrmFA_Carregamentos_Pendentes_Grid::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later show events must not run the select again, as that would take the user off the current
    // row.
    if (carregado_)
        return;
    carregado_ = true;
    vx::takeProperty(this, "sSQL_Pendentes", sSQL_Pendentes);
    vx::guarded([this] { Carregar_Pendentes(); });
}

void TfrmFA_Carregamentos_Pendentes_Grid::Carregar_Pendentes()
{
    vx::ClientDataSet &ds = cdsFA_Carregamentos_Pendentes;
    // Without a select there is nothing pending to list.
    if (sSQL_Pendentes.trimmed().isEmpty()) {
        // Closing drops the rows of an earlier call, so the active() test below leads to the
        // message and to zero totals.
        ds.close();
    } else {
        Mensagem_Aguarde aguarde;
        Abrir_Tabela(ds, QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento"), sSQL_Pendentes);
    }
    // Reset on each call, so that a reload does not add to the earlier sums.
    Total_Retira = {};
    Total_Entrega = {};
    if (!ds.active() || ds.isEmpty()) {
        vx::information(QStringLiteral("Não Existem Carregamentos Pendentes a serem listados"));
    } else {
        // Only the exact descriptions count; a loading with two customers counts once per row.
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString tipo = ds.fieldByName(QStringLiteral("Descricao_Tipo_Distribuicao"))->asString();
            const vx::Decimal quantidade = ds.fieldByName(QStringLiteral("Quantidade_Bruta_Carregada"))->asDecimal();
            // The comparison is case-sensitive and does not trim; a row with another description
            // is listed but joins neither sum. Rows of 1.500 and 2.000 for Entrega and 0.750 for
            // Retira give totals of 3.500 and 0.750.
            if (tipo == QLatin1String("Entrega"))
                Total_Entrega = Total_Entrega + quantidade;
            else if (tipo == QLatin1String("Retira"))
                Total_Retira = Total_Retira + quantidade;
        }
        // The loop ends past the last row, while the double click reads the current one, so the
        // cursor goes back to the first.
        ds.first();
    }
    edtTotal_Retira->setText(vx::formatFloat(kCpg_Formato_Total, Total_Retira));
    edtTotal_Entrega->setText(vx::formatFloat(kCpg_Formato_Total, Total_Entrega));
}

void TfrmFA_Carregamentos_Pendentes_Grid::dbgCarregamentos_PendentesDblClick()
{
    if (!cdsFA_Carregamentos_Pendentes.active() || cdsFA_Carregamentos_Pendentes.isEmpty())
        return;
    // The number is taken from the dataset's current row. Field and property are both set before
    // accept() closes the dialog, so the opener can read either.
    ID_Carregamento_Selecionado = cdsFA_Carregamentos_Pendentes.fieldByName(QStringLiteral("ID_Carregamento"))->asInteger();
    setProperty("ID_Carregamento_Selecionado", ID_Carregamento_Selecionado);
    accept();
}

void TfrmFA_Carregamentos_Pendentes_Grid::mniImprimirClick()
{
    if (!cdsFA_Carregamentos_Pendentes.active())
        return;
    TrptFA_Carregamentos_Pendentes relatorio;
    // An open but empty list also gets this far and is printed with zero totals. The report and
    // its cloned cursor are local and last until Visualizar returns.
    relatorio.cdsFA_Carregamentos_Pendentes.cloneCursor(cdsFA_Carregamentos_Pendentes);
    relatorio.Total_Retira = Total_Retira;
    relatorio.Total_Entrega = Total_Entrega;
    relatorio.Visualizar(this);
}

void registerWindows_UfrmFA_Carregamentos_Pendentes_Grid()
{
    vx::registerWindow<TfrmFA_Carregamentos_Pendentes_Grid>(QStringLiteral("TfrmFA_Carregamentos_Pendentes_Grid"));
}
