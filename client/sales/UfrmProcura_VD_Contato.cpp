/*
 * Turns the criteria typed in a dialog into one select on VD_Contato and leaves running it to the
 * caller. The constructor builds the fields and then calls FormCreate, which loads the statuses
 * and decides whether a representative may be picked. The two search buttons open other windows by
 * name and copy back an id with its text; btnFiltrarClick later turns those ids into conditions. A
 * filter that passes its checks stores the select in Sentenca_SQL and accepts, and done publishes
 * that field for callers that opened the dialog by name.
 */
#include "client/sales/UfrmProcura_VD_Contato.h"

#include "client/sales/Controles_Vendas.h"
#include "client/sales/Escopo_Representantes.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// " and Coluna >= '20240301' and Coluna <= '20240331 23:59:59'", each end only when given.
QString periodo(const QString &coluna, const vx::DBDateEdit *inicial, const vx::DBDateEdit *final_)
{
    // Each condition starts with " and ", so the result can be appended to a Where that already
    // has a condition; with both dates empty it stays empty and adds nothing.
    QString sql;
    if (!inicial->isEmpty())
        sql += QStringLiteral(" and %1 >= %2").arg(coluna, vx::sqlDate(inicial->date()));
    // The upper end carries 23:59:59 so that rows stamped during the last day still count: with a
    // final date of 31 March, a contact included at 18:00 that day is found, which midnight as the
    // limit would leave out.
    if (!final_->isEmpty())
        sql += QStringLiteral(" and %1 <= %2").arg(coluna, vx::sqlDateTime(QDateTime(final_->date(), QTime(23, 59, 59))));
    return sql;
}

} // namespace

TfrmProcura_VD_Contato::TfrmProcura_VD_Contato(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_VD_Contato"));
    setWindowTitle(QStringLiteral("Procura de Contatos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtID_Contato = l1.field(QStringLiteral("Contato"), QStringLiteral("edtID_Contato"), new QLineEdit);
    // The upper limit of nine digits keeps the number within an int, so toInt in btnFiltrarClick
    // cannot overflow; an empty field gives 0 there, meaning no number.
    edtID_Contato->setValidator(new QIntValidator(0, 999999999, edtID_Contato));
    edtID_Contato->setFixedWidth(90);
    dblkpStatus_Contato = Escolha_Status_Contato(l1, cdsVD_Status_Contato);
    l1.stretch();
    auto l2 = form.row();
    edtCliente = Texto_Somente_Leitura(l2, QStringLiteral("Cliente Cadastrado"), QStringLiteral("edtCliente"), 340);
    btnProcura_Cliente = Botao_Procura(l2, QStringLiteral("btnProcura_Cliente"), QStringLiteral("Procurar Cliente"),
                                        [this] { btnProcura_ClienteClick(); });
    l2.stretch();
    auto l3 = form.row();
    edtRazao_Social = l3.field(QStringLiteral("Nome Cliente"), QStringLiteral("edtRazao_Social"), new QLineEdit);
    edtRazao_Social->setMaxLength(60);
    edtRazao_Social->setFixedWidth(300);
    edtMunicipio = l3.field(QStringLiteral("Município"), QStringLiteral("edtMunicipio"), new QLineEdit);
    edtMunicipio->setMaxLength(50);
    edtMunicipio->setFixedWidth(220);
    l3.stretch();
    auto l4 = form.row();
    edtRepresentante = Texto_Somente_Leitura(l4, QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 300);
    btnProcurar_Representante = Botao_Procura(l4, QStringLiteral("btnProcurar_Representante"), QStringLiteral("Procurar Representante"),
                                               [this] { btnProcurar_RepresentanteClick(); });
    // Stays disabled until FormCreate finds a scope that lets the user choose.
    btnProcurar_Representante->setEnabled(false);
    l4.stretch();
    auto l5 = form.row();
    dtInclusao_Inicial = l5.field(QStringLiteral("Inclusão de"), QStringLiteral("dtInclusao_Inicial"), new vx::DBDateEdit);
    dtInclusao_Final = l5.field(QStringLiteral("até"), QStringLiteral("dtInclusao_Final"), new vx::DBDateEdit);
    l5.stretch();
    auto l6 = form.row();
    dtRetorno_Inicial = l6.field(QStringLiteral("Retorno de"), QStringLiteral("dtRetorno_Inicial"), new vx::DBDateEdit);
    dtRetorno_Final = l6.field(QStringLiteral("até"), QStringLiteral("dtRetorno_Final"), new vx::DBDateEdit);
    l6.stretch();
    for (vx::DBDateEdit *data : {dtInclusao_Inicial, dtInclusao_Final, dtRetorno_Inicial, dtRetorno_Final})
        data->setFixedWidth(130);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
    botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { reject(); });

    // Must come last: it writes to the representative's field and button created above.
    FormCreate();
}

TfrmProcura_VD_Contato::~TfrmProcura_VD_Contato() = default;

void TfrmProcura_VD_Contato::FormCreate()
{
    Abrir_Status_Contato(cdsVD_Status_Contato);
    const TEscopo_Representantes escopo = Escopo_Representantes_Usuario();
    // A user limited to their own representative gets it preset, and the search button keeps the
    // disabled state from the constructor, so the choice cannot be changed.
    if (escopo.Escopo == TEscopo_Representantes::Proprio) {
        ID_Representante = frmMain->ID_Representante_Atual;
        edtRepresentante->setText(Select_Generico_Valor_SVD(
            QStringLiteral("Select Nome_Razao_Representante From PG_Representante Where ID_Representante = ") + escopo.Ids));
    } else {
        btnProcurar_Representante->setEnabled(escopo.Escopo != TEscopo_Representantes::Nenhum);
    }
}

// Refuses an empty form, then adds one condition for each criterion given. A refusal returns
// without accept, so the dialog stays open with what was typed.
void TfrmProcura_VD_Contato::btnFiltrarClick()
{
    const int numero = edtID_Contato->text().trimmed().toInt();
    // No status chosen is a null key, turned into 0 so that the tests below treat it as no
    // criterion.
    const int status = dblkpStatus_Contato->keyValue().isNull() ? 0 : int(dblkpStatus_Contato->keyValue().toInt());
    const QString nome = edtRazao_Social->text().trimmed();
    const QString municipio = edtMunicipio->text().trimmed();
    // The representative is not among these criteria, so choosing one alone does not satisfy the
    // check.
    if (numero <= 0 && status <= 0 && edtCliente->text().trimmed().isEmpty() && nome.isEmpty() && municipio.isEmpty()
        && dtInclusao_Inicial->isEmpty() && dtInclusao_Final->isEmpty() && dtRetorno_Inicial->isEmpty() && dtRetorno_Final->isEmpty()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        return;
    }
    QString sql = QStringLiteral("Select A.* From VD_Contato A Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // A preset or picked representative gives the condition by itself; while the id is 0 the
    // user's scope supplies it, or refuses the filter when the scope is Nenhum.
    if (ID_Representante > 0) {
        sql += QStringLiteral(" and A.ID_Representante = ") + vx::sqlNumber(ID_Representante);
    } else {
        const TEscopo_Representantes escopo = Escopo_Representantes_Usuario();
        if (escopo.Escopo == TEscopo_Representantes::Nenhum) {
            vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
            Sentenca_SQL.clear();
            return;
        }
        sql += escopo.Condicao(QStringLiteral("A.ID_Representante"));
    }
    if (numero > 0)
        sql += QStringLiteral(" and A.ID_Contato = ") + vx::sqlNumber(numero);
    if (status > 0)
        sql += QStringLiteral(" and A.ID_Status_Contato = ") + vx::sqlNumber(status);
    if (!nome.isEmpty())
        sql += QStringLiteral(" and A.Razao_Social_do_Cliente like ") + vx::padraoLike(nome);
    // The text tells whether a registered customer was picked, but the condition uses the id,
    // which btnProcura_ClienteClick sets together with it.
    if (!edtCliente->text().trimmed().isEmpty())
        sql += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    if (!municipio.isEmpty())
        sql += QStringLiteral(" and A.Municipio_do_Cliente like ") + vx::padraoLike(municipio);
    sql += periodo(QStringLiteral("A.Data_Inclusao"), dtInclusao_Inicial, dtInclusao_Final);
    sql += periodo(QStringLiteral("A.Data_Para_Futuro_Retorno"), dtRetorno_Inicial, dtRetorno_Final);
    // The order clause must follow the last condition, since everything above extends the same
    // Where.
    Sentenca_SQL = sql + QStringLiteral(" Order By A.ID_Status_Contato, A.ID_Contato");
    accept();
}

void TfrmProcura_VD_Contato::btnProcurar_RepresentanteClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [this](QWidget &procura) {
        // An id of 0 here sends btnFiltrarClick back to the user's whole scope.
        ID_Representante = procura.property("Representante_Selecionado").toInt();
        edtRepresentante->setText(procura.property("Descricao_Representante_Selecionado").toString());
    });
}

void TfrmProcura_VD_Contato::btnProcura_ClienteClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmVD_Contato_Busca_Terceiro"), this,
        [](QWidget &busca) { busca.setProperty("ID_Representante_Sugerido", qMax(0, frmMain->ID_Representante_Atual)); },
        [this](QWidget &busca) {
            const int escolhido = busca.property("ID_Terceiro_Selecionado").toInt();
            // Without a pick the customer chosen before is kept, both id and text.
            if (escolhido <= 0)
                return;
            ID_Terceiro = escolhido;
            edtCliente->setText(busca.property("Razao_Social_Terceiro_Selecionado").toString());
        });
}

void TfrmProcura_VD_Contato::done(int result)
{
    // Accepting, cancelling and closing the window all pass through done, so the property is
    // written before the base class ends the dialog and the caller reads it.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_VD_Contato()
{
    // The name registered here is the one callers use to open the dialog through the
    // WindowRegistry.
    vx::registerWindow<TfrmProcura_VD_Contato>(QStringLiteral("TfrmProcura_VD_Contato"));
}
