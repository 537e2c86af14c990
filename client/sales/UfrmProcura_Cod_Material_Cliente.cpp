/*
 * Lists a company's customer material sheets in a read-only grid and returns the row picked. The
 * first show reads the caller's customer and condition, then FormShow runs the query. Double-click
 * and Enter both lead to Selecionar, which copies the current row into the public fields and
 * accepts; the popup opens the sheet for editing and then reloads the list. Whatever way the
 * dialog closes, done publishes the fields as properties.
 */
#include "client/sales/UfrmProcura_Cod_Material_Cliente.h"

#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QKeyEvent>
#include <QMenu>
#include <QShowEvent>

TfrmProcura_Cod_Material_Cliente::TfrmProcura_Cod_Material_Cliente(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Cod_Material_Cliente"));
    setWindowTitle(QStringLiteral("Procurar Código de Material do Cliente"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(980, 480);

    using vx::FieldType;
    // The fields are declared before the dataset is opened, so the display format can be set on
    // one of them right below. The two hidden ids do not appear as columns, but Selecionar and
    // Editar1Click read them from the row.
    vx::declareFields(cdsVD_Ficha_Tec_Cliente_Produto,
                      {{"Codigo_Material_Cliente", "Cód. do Material", FieldType::String, 30},
                       {"Descricao_Material_FT", "Descrição do Material Ficha Técnica", FieldType::String},
                       {"Descricao_Produto", "Descrição Produto", FieldType::String},
                       {"Valor_Unitario_FT", "Vlr.Unitário", FieldType::Float},
                       {"ID_Produto", "Cód. do Produto", FieldType::Integer, 0, vx::Hidden},
                       {"ID_Terceiro", "Código do Cliente", FieldType::Integer, 0, vx::Hidden}});
    vx::Field *valor = cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("Valor_Unitario_FT"));
    // Unit prices show five decimals: 1.5 appears with 50000 after the decimal separator.
    valor->setDisplayFormat(QStringLiteral("#,##0.00000"));
    cdsVD_Ficha_Tec_Cliente_Produto.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Ficha_Tec_Cliente_Produto"));
    dsVD_Ficha_Tec_Cliente_Produto.setDataSet(&cdsVD_Ficha_Tec_Cliente_Produto);
    dsVD_Ficha_Tec_Cliente_Produto.setAutoEdit(false);

    vx::FormBuilder form(this);
    dbgFichas = form.add(QStringLiteral("dbgFichas"), new vx::DBGrid(&dsVD_Ficha_Tec_Cliente_Produto));
    dbgFichas->setReadOnly(true);
    dbgFichas->onDoubleClick = [this] { Selecionar(); };
    dbgFichas->onTitleClick = [this](vx::Field *f) { dbgFichasTitleClick(f); };

    pmFichas = vx::named(new QMenu(this), QStringLiteral("pmFichas"));
    Editar1 = pmFichas->addAction(QStringLiteral("Editar"));
    Editar1->setObjectName(QStringLiteral("Editar1"));
    Editar1->setToolTip(QStringLiteral("Editar a Ficha Técnica do material selecionado"));
    Editar1->setStatusTip(Editar1->toolTip());
    // Qt menus do not show their actions' tooltips unless this is switched on.
    pmFichas->setToolTipsVisible(true);
    QObject::connect(Editar1, &QAction::triggered, this, [this] { vx::guarded([this] { Editar1Click(); }); });
    dbgFichas->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dbgFichas, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { pmFichas->popup(dbgFichas->viewport()->mapToGlobal(p)); });
}

TfrmProcura_Cod_Material_Cliente::~TfrmProcura_Cod_Material_Cliente()
{
    // Members are destroyed before the child widgets, which the QWidget destructor deletes. The
    // link is cut here, while data source, dataset and grid all still exist.
    dsVD_Ficha_Tec_Cliente_Produto.setDataSet(nullptr);
}

void TfrmProcura_Cod_Material_Cliente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimizing; neither
    // they nor a second show may reload the inputs.
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "Condicao_Especifica", Condicao_Especifica);
    vx::guarded([this] { FormShow(); });
}

// Also serves as the reload after an edit. The condition is joined after arg has run, so a percent
// sign in it is not taken as a placeholder. It has to start with a blank and "and": for company 3
// and " and FT.ID_Terceiro = 25", the Where ends in "= 4 and FT.ID_Terceiro = 25". The left join
// keeps sheets whose product is not found, with an empty product description.
void TfrmProcura_Cod_Material_Cliente::FormShow()
{
    const QString sql = QStringLiteral("Select FT.ID_Terceiro, FT.ID_Produto, FT.Codigo_Material_Cliente, P.Descricao_Produto,"
                                       " FT.Descricao_Material_FT, FT.Valor_Unitario_FT"
                                       " From VD_Ficha_Tec_Cliente_Produto FT"
                                       " Left Join CE_Produto P On P.ID_Produto = FT.ID_Produto"
                                       " Where FT.ID_Empresa = %1 and FT.ID_Status_FT_ClienteProduto = 4")
                            .arg(vx::sqlNumber(frmMain->Empresa_Atual))
                        + Condicao_Especifica;
    // The dataset is closed first so that open runs the new command instead of keeping the rows
    // already loaded.
    cdsVD_Ficha_Tec_Cliente_Produto.close();
    cdsVD_Ficha_Tec_Cliente_Produto.setCommandText(sql);
    cdsVD_Ficha_Tec_Cliente_Produto.open();
}

void TfrmProcura_Cod_Material_Cliente::Selecionar()
{
    vx::ClientDataSet &ds = cdsVD_Ficha_Tec_Cliente_Produto;
    // With no row there is nothing to return, and the dialog stays open.
    if (!ds.active() || ds.isEmpty())
        return;
    // The customer is taken from the row, replacing the caller's value, so the four outputs
    // describe one sheet.
    ID_Terceiro = int(ds.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
    ID_Produto = int(ds.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    Codigo_Material_Cliente = ds.fieldByName(QStringLiteral("Codigo_Material_Cliente"))->asString();
    Descricao_Material_FT = ds.fieldByName(QStringLiteral("Descricao_Material_FT"))->asString();
    accept();
}

void TfrmProcura_Cod_Material_Cliente::keyPressEvent(QKeyEvent *event)
{
    // Return is the main key and Enter the one on the numeric keypad; both pick the current row.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        vx::guarded([this] { Selecionar(); });
        return; // never the dialog's default answer: Enter without a row keeps it open
    }
    QDialog::keyPressEvent(event);
}

void TfrmProcura_Cod_Material_Cliente::dbgFichasTitleClick(vx::Field *Column)
{
    if (Column)
        vx::DBGrid::sortByField(Column);
}

void TfrmProcura_Cod_Material_Cliente::Editar1Click()
{
    vx::ClientDataSet &ds = cdsVD_Ficha_Tec_Cliente_Produto;
    const bool linha = ds.active() && !ds.isEmpty();
    // Without a row the id is 0 and the code empty, and the sheet window is still opened for the
    // customer alone.
    ID_Produto = linha ? int(ds.fieldByName(QStringLiteral("ID_Produto"))->asInteger()) : 0;
    Codigo_Material_Cliente = linha ? ds.fieldByName(QStringLiteral("Codigo_Material_Cliente"))->asString() : QString();
    // This is the customer given by the caller, not the row's, so a caller that leaves it out can
    // pick a material but not edit.
    if (ID_Terceiro <= 0) {
        vx::information(QStringLiteral("Cliente não selecionado corretamente, favor verificar!"));
    } else {
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Ficha_Tec_Cliente_Produto"), this, [this](QWidget &ficha) {
            ficha.setProperty("ID_Terceiro", ID_Terceiro);
            ficha.setProperty("ID_Produto", ID_Produto);
            ficha.setProperty("Codigo_do_Material_do_Cliente", Codigo_Material_Cliente);
        });
    }
    // Runs the query again in both branches; after the message it merely refreshes the list.
    FormShow();
}

void TfrmProcura_Cod_Material_Cliente::Publicar_Saidas()
{
    setProperty("ID_Terceiro", ID_Terceiro);
    setProperty("ID_Produto", ID_Produto);
    setProperty("Codigo_Material_Cliente", Codigo_Material_Cliente);
    setProperty("Descricao_Material_FT", Descricao_Material_FT);
}

// Publishing comes first because QDialog::done emits the closing signals, whose listeners may read
// the properties.
void TfrmProcura_Cod_Material_Cliente::done(int result)
{
    Publicar_Saidas();
    QDialog::done(result);
}

void registerWindows_UfrmProcura_Cod_Material_Cliente()
{
    vx::registerWindow<TfrmProcura_Cod_Material_Cliente>(QStringLiteral("TfrmProcura_Cod_Material_Cliente"));
}
