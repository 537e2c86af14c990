/*
 * Runs a filtered, read-only list of stored EDI exchanges whose table, key, date field and texts
 * come from a Lista_EDI. The constructor hides the editing controls, builds the filter, grid and
 * pop-up, and hands the select to the base window. Filtering checks the direction and dates,
 * remembers the range, joins the free functions' Where text to the standard select and reopens the
 * dataset. Printing passes the current row's key to the derived class, which can ask for the
 * remembered range. The range therefore belongs to the last accepted filter, not to what the date
 * boxes show now.
 */
#include "client/edi/UfrmEDI_Lista.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// An empty date of the filter: the zero date of the stored dates.
QDate Data_ou_Zero(const QDate &data)
{
    return data.isValid() ? data : QDate(1899, 12, 30);
}

} // namespace

QString Condicao_Periodo_EDI(const Lista_EDI &Lista, const QDate &Inicio, const QDate &Fim)
{
    // Chosen per list: a field that also holds an hour needs the end bound at the last second, or
    // rows issued during the final day would fall outside Between. Pure dates take the plain date
    // literal.
    const QString fim = Lista.Ate_o_Fim_do_Dia ? vx::sqlPeriodEnd(Data_ou_Zero(Fim)) : vx::sqlDate(Data_ou_Zero(Fim));
    return Lista.Campo_Emissao + QStringLiteral(" Between ") + vx::sqlDate(Data_ou_Zero(Inicio)) + QStringLiteral(" and ") + fim;
}

QString Condicao_Lista_EDI(const Lista_EDI &Lista, bool Enviados, const QString &Raiz_CNPJ, const QDate &Inicio, const QDate &Fim)
{
    // For sent rows the customer is the receiver, for received ones the transmitter, so the root
    // is compared with the other party's column.
    const QString cnpj = Enviados ? QStringLiteral("CNPJ_CPF_Receptor") : QStringLiteral("CNPJ_CPF_Transmissor");
    // Starts with a blank because it is glued straight onto a select. With root 12345678 and
    // Enviados it begins " Where Substring(CNPJ_CPF_Receptor, 1, 8) = '12345678' and ", so all
    // branches sharing the root are matched.
    return QStringLiteral(" Where Substring(") + cnpj + QStringLiteral(", 1, 8) = ") + vx::sqlText(Raiz_CNPJ.left(8))
           + QStringLiteral(" and ") + Condicao_Periodo_EDI(Lista, Inicio, Fim);
}

TfrmEDI_Lista::TfrmEDI_Lista(QWidget *owner, const Lista_EDI &Lista, const QString &Nome_Tabela, const std::vector<Coluna> &Colunas)
    : TfrmPadraoCadastro(owner), cdsEDI_Lista(Nome_Tabela), lista_(Lista)
{
    resize(1200, 600);
    // The handlers behind the insert, change, delete and confirm buttons are overridden with empty
    // bodies, so these buttons would do nothing here.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar, btnFiltrar})
        b->setVisible(false);
    Formulario(cdsEDI_Lista);
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFormulario), false);
    tbsFormulario->setProperty("Tag", 1);
    tbsTabela->setProperty("Tag", 1);
    pcPadrao->setCurrentWidget(tbsTabela);

    // The filter, above the grid.
    auto *filtro = vx::named(new QWidget, QStringLiteral("pnlFiltro"));
    vx::FormBuilder painel(filtro);
    auto linha = painel.row();
    rgTipo = linha.add(QStringLiteral("rgTipo"), new vx::DBRadioGroup, Lista.Titulo_Tipo);
    rgTipo->setTitle(Lista.Titulo_Tipo);
    rgTipo->setItems({QStringLiteral("Enviados"), QStringLiteral("Recebidos")});
    // No direction is preselected; btnFiltrar_ListaClick relies on the -1 to demand a choice.
    rgTipo->setItemIndex(-1);
    auto datas = linha.group(QStringLiteral("gbData_Emissao"), QStringLiteral("Data Emissao")).row();
    dtpData_Inicial = datas.add(QStringLiteral("dtpData_Inicial"), new vx::DBDateEdit, QStringLiteral("Data Emissao"));
    dtpData_Final = datas.field(QStringLiteral("Até"), QStringLiteral("dtpData_Final"), new vx::DBDateEdit);
    btnFiltrar_Lista = linha.button(QStringLiteral("btnFiltrar_Lista"), QStringLiteral("&Filtrar"), [this] { btnFiltrar_ListaClick(); });
    linha.stretch();
    auto cliente = painel.row();
    cliente.label(QStringLiteral("lblCliente_Fornecedor"), QStringLiteral("Cliente / Fornecedor:"));
    lblNome_Fantasia = cliente.label(QStringLiteral("lblNome_Fantasia"), QString());
    cliente.stretch();
    // Position 0 puts the panel above what the tab already holds. The cast is unchecked, so the
    // tab's layout must stay a QBoxLayout.
    static_cast<QBoxLayout *>(tbsTabela->layout())->insertWidget(0, filtro);

    DBGPadrao->setReadOnly(true);
    std::vector<vx::DBGridColumn> grade;
    for (const Coluna &c : Colunas) {
        vx::DBGridColumn coluna;
        // Field names and formats are plain ASCII, while headings carry accents and have to be
        // decoded as UTF-8.
        coluna.fieldName = QString::fromLatin1(c.campo);
        coluna.title = QString::fromUtf8(c.titulo);
        coluna.displayFormat = QString::fromLatin1(c.formato);
        coluna.readOnly = true;
        grade.push_back(coluna);
    }
    DBGPadrao->setColumns(std::move(grade));
    PopupMenu1 = vx::named(new QMenu(this), QStringLiteral("PopupMenu1"));
    mniImprimir = PopupMenu1->addAction(QStringLiteral("&Imprimir"));
    mniImprimir->setObjectName(QStringLiteral("mniImprimir"));
    QObject::connect(mniImprimir, &QAction::triggered, this, [this] { vx::guarded([this] { mniImprimirClick(); }); });
    DBGPadrao->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the grid's own coordinates, and popup needs screen
    // coordinates.
    QObject::connect(DBGPadrao, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &p) { PopupMenu1->popup(DBGPadrao->mapToGlobal(p)); });

    // Comes last, when the grid columns are in place. The provider name is derived from the table:
    // EDI_Programacao gives dspEDI_Programacao.
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dsp") + Lista.Tabela, Lista.Sentenca);
}

void TfrmEDI_Lista::FormCreate()
{
    // Nothing is listed before the first filter says which direction and dates.
}

void TfrmEDI_Lista::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // Both values must be taken before the label is set and before any filter runs, since the root
    // goes into the condition.
    vx::takeProperty(this, "CNPJ_CPF_do_Cliente_Fornecedor", CNPJ_CPF_do_Cliente_Fornecedor);
    vx::takeProperty(this, "Nome_Fantasia_do_Cliente_Fornecedor", Nome_Fantasia_do_Cliente_Fornecedor);
    lblNome_Fantasia->setText(Nome_Fantasia_do_Cliente_Fornecedor);
    pcPadrao->setCurrentWidget(tbsTabela);
}

void TfrmEDI_Lista::btnFiltrar_ListaClick()
{
    if (rgTipo->itemIndex() < 0) {
        vx::information(lista_.Mensagem_Tipo);
        return;
    }
    // Refused only when both dates are missing; a single date passes and the missing one becomes
    // the zero date.
    if (dtpData_Inicial->isEmpty() && dtpData_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data de Emissão"));
        return;
    }
    // Kept for the print, so that editing the date boxes without filtering again does not change
    // the range it uses.
    inicio_ = dtpData_Inicial->date();
    fim_ = dtpData_Final->date();
    // Built from the standard select each time, so a second filter replaces the first instead of
    // adding another Where. Index 0 is "Enviados".
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao
                         + Condicao_Lista_EDI(lista_, rgTipo->itemIndex() == 0, CNPJ_CPF_do_Cliente_Fornecedor, inicio_, fim_);
    // Lives until the method returns and so spans the reopening of the table.
    Mensagem_Aguarde aguarde;
    Reabrir_Tabela(cdsEDI_Lista, Sentenca_SQL_Atual);
}

QString TfrmEDI_Lista::Condicao_Periodo() const
{
    return Condicao_Periodo_EDI(lista_, inicio_, fim_);
}

void TfrmEDI_Lista::mniImprimirClick()
{
    // Upholds what Imprimir_Linha_Atual expects, a current row; before the first filter or after
    // an empty result the click does nothing.
    if (!cdsEDI_Lista.active() || cdsEDI_Lista.isEmpty())
        return;
    Imprimir_Linha_Atual(cdsEDI_Lista.fieldByName(lista_.Chave)->asInteger());
}
