/*
 * Finds people by company group, name and company, and lists them in a tree under their
 * departments. The first show creates one button per group, loads the companies of the current
 * group and runs the filter; a click on a group button repeats the last two steps. Selecting a
 * person runs another query and fills the side panel, where a double click on the address opens a
 * mail. The queries for groups, companies and people share one set of joins and conditions, so
 * they agree on who is listed. Group and people replies are parsed into the main window's shared
 * XML document, which each new reply overwrites.
 */
#include "client/shell/UfrmCA_People_Finder.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QtXml/QDomElement>

#include <utility>
#include <vector>

namespace {

constexpr int Altura_Barra_Grupos = 32;

// Double clicks on a control, for the read-only e-mail box.
class DoubleClickFilter : public QObject {
public:
    // The filter belongs to its parent; given the watched box as parent, it lives exactly as long
    // as the box.
    DoubleClickFilter(QObject *parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            vx::guarded(handler_);
            // The event ends here, so the box does not also select the word under the mouse.
            // Everything else goes on to the default handling.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

QString childText(const QDomElement &item, const QString &name)
{
    // A missing tag gives a null element, whose text is empty, so callers need no check of their
    // own.
    return item.firstChildElement(name).text();
}

} // namespace

TfrmCA_People_Finder::TfrmCA_People_Finder(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCA_People_Finder"));
    setWindowTitle(QStringLiteral("People Finder - Encontre Pessoas na Empresa"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // The order matters: position 0 is the department picture and 1 the person picture, the same
    // numbers the tree nodes keep under ImageIndexRole.
    Lista_de_Imagens = {vx::icon(QStringLiteral("departamento")), vx::icon(QStringLiteral("pessoa"))};
    // Only tied to its provider here; the query depends on the current group and is set and opened
    // in Carregar_Empresas_do_Grupo.
    cdsPG_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));

    vx::FormBuilder form(this);
    tbGrupo_Empresa = form.add(QStringLiteral("tbGrupo_Empresa"), new QWidget, QStringLiteral("Grupos de Empresas"));
    tbGrupo_Empresa->setFixedHeight(Altura_Barra_Grupos);
    auto *barra = new QHBoxLayout(tbGrupo_Empresa);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->setSpacing(0);
    // This stretch stays the last item of the bar; the group buttons are inserted in front of it,
    // which keeps them to the left.
    barra->addStretch();
    Grupo_Botoes = new QButtonGroup(this);
    Grupo_Botoes->setExclusive(true);

    auto filtro = form.row();
    edtNome_Filtro = filtro.field<QLineEdit>(QStringLiteral("Nome:"), QStringLiteral("edtNome_Filtro"));
    dblkpEmpresa_Filtro =
        filtro.field(QStringLiteral("Empresa:"), QStringLiteral("dblkpEmpresa_Filtro"), new vx::DBLookupComboBox);
    dblkpEmpresa_Filtro->setListSource(&cdsPG_Empresa);
    dblkpEmpresa_Filtro->setLookupField(QStringLiteral("ID_Empresa"));
    dblkpEmpresa_Filtro->setLookupDisplay(QStringLiteral("Nome_Fantasia_Empresa"));
    dblkpEmpresa_Filtro->setEmptyText(QStringLiteral("Todas"));
    btnFiltrar = filtro.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });

    auto corpo = form.row();
    TreeHierarquia_Entidades = corpo.add(QStringLiteral("TreeHierarquia_Entidades"), new QTreeWidget,
                                         QStringLiteral("Pessoas por departamento"));
    TreeHierarquia_Entidades->setHeaderHidden(true);
    TreeHierarquia_Entidades->setMinimumSize(320, 360);
    // The current item also changes by keyboard, and when the tree is cleared, so the handler must
    // cope with having no item.
    connect(TreeHierarquia_Entidades, &QTreeWidget::currentItemChanged, this,
            [this] { vx::guarded([this] { TreeHierarquia_EntidadesClick(); }); });

    pnInformacoes_Entidade = corpo.add(QStringLiteral("pnInformacoes_Entidade"), new QWidget,
                                       QStringLiteral("Informações da pessoa"));
    vx::FormBuilder painel(pnInformacoes_Entidade);
    imgEntidade = painel.add(QStringLiteral("imgEntidade"), new QLabel, QStringLiteral("Foto"));
    imgEntidade->setPixmap(Lista_de_Imagens.value(1).pixmap(64, 64));
    imgEntidade->setAlignment(Qt::AlignCenter);
    edtNome_Entidade = painel.add(QStringLiteral("edtNome_Entidade"), new QLineEdit, QStringLiteral("Nome"));
    edtEmpresa_Entidade = painel.add(QStringLiteral("edtEmpresa_Entidade"), new QLineEdit, QStringLiteral("Empresa"));
    edtEmpresa_Entidade->setAlignment(Qt::AlignCenter);
    edtDepartamento_Entidade =
        painel.add(QStringLiteral("edtDepartamento_Entidade"), new QLineEdit, QStringLiteral("Departamento"));
    edtEmail_Entidade = painel.add(QStringLiteral("edtEmail_Entidade"), new QLineEdit, QStringLiteral("E-Mail"));
    for (QLineEdit *box : {edtNome_Entidade, edtEmpresa_Entidade, edtDepartamento_Entidade, edtEmail_Entidade})
        box->setReadOnly(true);
    edtEmail_Entidade->installEventFilter(new DoubleClickFilter(edtEmail_Entidade, [this] { edtEmail_EntidadeDblClick(); }));
    painel.stretch();
    // Stays hidden until a person is selected and the details have been read.
    pnInformacoes_Entidade->hide();
}

// The dataset is a member and is destroyed before the QDialog base deletes its child widgets, so a
// combo left to the base would outlive the dataset it listens to. Deleting it here also takes it
// off the parent's child list, so it is not deleted twice.
TfrmCA_People_Finder::~TfrmCA_People_Finder()
{
    // The combo hears the dataset; it goes first.
    delete dblkpEmpresa_Filtro;
}

void TfrmCA_People_Finder::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown again after being hidden or minimized; only the first show centres it
    // and loads the data. The flag is set before loading, so a failed load is not repeated by the
    // next show.
    if (mostrado_)
        return;
    mostrado_ = true;
    // Subtracting half the window from the middle of the screen gives the top left corner: a free
    // area of 1920 x 1040 and a window of 800 x 600 give 960 - 400 = 560 and 520 - 300 = 220.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    vx::guarded([this] { FormShow(); });
}

// The %1 before Where takes one more join, or an empty text when none is needed; every caller has
// to fill it. The text ends inside the Where clause, so further conditions are appended with " And
// ...". The inner joins leave out people without a profile, department or default company.
QString TfrmCA_People_Finder::Pessoas_Listadas()
{
    return QStringLiteral("From CA_Entidade A "
                          "Inner Join CA_Tipo_Perfil TP On TP.ID_Tipo_Perfil = A.ID_Tipo_Perfil "
                          "Inner Join CA_Departamento DP On DP.ID_Departamento = TP.ID_Departamento "
                          "Inner Join PG_Empresa EM On EM.ID_Empresa = A.ID_Empresa_Padrao_Entidade "
                          "%1"
                          "Where A.Entidade_Ativa = 'S' And A.ID_Recurso_Entidade Is Null And A.ID_Tipo_Perfil <> 37");
}

void TfrmCA_People_Finder::FormShow()
{
    // Groups are drawn from the people listed, so a group with nobody to show gets no button. With
    // an empty reply there are no buttons, the current group stays 0 and the two loads below run
    // with that number.
    const QString resposta = Select_Generico_XML_Geral(
        QStringLiteral("Select Distinct GR.ID_Empresa_Grupo, GR.Descricao_Empresa_Grupo ")
        + Pessoas_Listadas().arg(
            QStringLiteral("Inner Join PG_Empresa_Grupo GR On GR.ID_Empresa_Grupo = EM.ID_Empresa_Grupo "))
        + QStringLiteral(" Order By GR.ID_Empresa_Grupo Desc"));
    if (!resposta.isEmpty()) {
        Carregar_XML(frmMain->Resultado_XML, resposta);
        // Copied out of the shared document first, so that making the buttons does not depend on
        // its content staying in place.
        std::vector<std::pair<QString, QString>> grupos;
        for (QDomElement item = frmMain->Resultado_XML.documentElement().firstChildElement(QStringLiteral("item"));
             !item.isNull(); item = item.nextSiblingElement(QStringLiteral("item")))
            grupos.emplace_back(childText(item, QStringLiteral("id_empresa_grupo")),
                                childText(item, QStringLiteral("descricao_empresa_grupo")));
        // The id travels in the last two characters of the button's name: group 3 becomes
        // "sbGrupo_Empresa_03" and is read back as 3. This relies on ids of at most two digits.
        for (const auto &[id, descricao] : grupos)
            Criar_Botao_Grupo_Empresa(QStringLiteral("sbGrupo_Empresa_") + Preencher_Zeros_Esquerda(id.trimmed(), 2),
                                      descricao);
    }
    Carregar_Empresas_do_Grupo();
    btnFiltrarClick();
}

// Each button is pressed as it is made; the groups come by descending id, so the smallest
// group ends up pressed and current.
void TfrmCA_People_Finder::Criar_Botao_Grupo_Empresa(const QString &Nome_Botao, const QString &Descricao_Grupo)
{
    auto *botao = vx::named(new QToolButton(tbGrupo_Empresa), Nome_Botao);
    botao->setText(Descricao_Grupo);
    botao->setFixedSize(150, Altura_Barra_Grupos);
    QFont fonte = botao->font();
    fonte.setBold(true);
    botao->setFont(fonte);
    botao->setCheckable(true);
    Grupo_Botoes->addButton(botao);
    auto *barra = static_cast<QHBoxLayout *>(tbGrupo_Empresa->layout());
    // The last item is the stretch, so the new button goes just before it, behind the buttons
    // already there.
    barra->insertWidget(barra->count() - 1, botao);
    // Checked before the click handler is attached, so creating the buttons runs no query;
    // FormShow loads once, after the last one. The exclusive button group releases the button
    // checked before.
    botao->setChecked(true);
    vx::onClick(botao, [this, botao] { Selecionar_Grupo_Empresa(botao); });
    Novo_Botao = botao;
    ID_Empresa_Grupo_Atual = Nome_Botao.right(2).toInt();
}

void TfrmCA_People_Finder::Selecionar_Grupo_Empresa(QToolButton *Botao)
{
    ID_Empresa_Grupo_Atual = Botao->objectName().right(2).toInt();
    // The companies come first because loading them clears the company filter, which
    // btnFiltrarClick then reads.
    Carregar_Empresas_do_Grupo();
    btnFiltrarClick();
}

void TfrmCA_People_Finder::Carregar_Empresas_do_Grupo()
{
    // A company of the group shown before would list nobody here.
    dblkpEmpresa_Filtro->setKeyValue(vx::Value());
    // Closed before the command text changes and opened again after it, so that the rows are those
    // of the new group. Only companies with at least one listed person appear.
    cdsPG_Empresa.close();
    cdsPG_Empresa.setCommandText(
        QStringLiteral("Select Distinct EM.ID_Empresa, EM.Nome_Fantasia_Empresa ") + Pessoas_Listadas().arg(QString())
        + QStringLiteral(" And EM.ID_Empresa_Grupo = %1 Order By EM.Nome_Fantasia_Empresa").arg(vx::sqlNumber(ID_Empresa_Grupo_Atual)));
    cdsPG_Empresa.open();
}

// Rebuilds the tree from the current group and the two optional filters. The tree is cleared
// first, so an empty reply leaves it empty instead of showing the previous result.
void TfrmCA_People_Finder::btnFiltrarClick()
{
    TreeHierarquia_Entidades->clear();

    QString sql = QStringLiteral("Select DP.Descricao_Departamento, A.Descricao_Entidade, A.ID_Entidade ")
                  + Pessoas_Listadas().arg(QString())
                  + QStringLiteral(" And EM.ID_Empresa_Grupo = %1").arg(vx::sqlNumber(ID_Empresa_Grupo_Atual));
    const QString nome = edtNome_Filtro->text().trimmed();
    // Matches the text anywhere in the name: "ana" searches for %ana%. A blank box adds no
    // condition.
    if (!nome.isEmpty())
        sql += QStringLiteral(" And A.Descricao_Entidade Like %1").arg(vx::sqlText(QLatin1Char('%') + nome + QLatin1Char('%')));
    const vx::Value empresa = dblkpEmpresa_Filtro->keyValue();
    // No company chosen means all companies of the group, so no condition is added.
    if (!empresa.isNull() && empresa.toInt() > 0)
        sql += QStringLiteral(" And A.ID_Empresa_Padrao_Entidade = %1").arg(vx::sqlNumber(empresa.toInt()));
    sql += QStringLiteral(" Order By DP.Descricao_Departamento, A.Descricao_Entidade");

    const QString resposta = Select_Generico_XML_Geral(sql);
    if (resposta.isEmpty())
        return;
    Carregar_XML(frmMain->Resultado_XML, resposta);

    QTreeWidgetItem *departamento = nullptr;
    QString anterior;
    for (QDomElement item = frmMain->Resultado_XML.documentElement().firstChildElement(QStringLiteral("item"));
         !item.isNull(); item = item.nextSiblingElement(QStringLiteral("item"))) {
        const QString descricao = childText(item, QStringLiteral("descricao_departamento"));
        // One pass is enough because the rows come sorted by department: Sales/Ana, Sales/Bia,
        // Stock/Caio make two department nodes, the first with two people. The null test is needed
        // for a first department with an empty name, which would equal the initial text and leave
        // no node to hang the person on.
        if (!departamento || descricao != anterior) {
            departamento = new QTreeWidgetItem(TreeHierarquia_Entidades, {descricao});
            departamento->setIcon(0, Lista_de_Imagens.value(0));
            departamento->setData(0, ImageIndexRole, 0);
            anterior = descricao;
        }
        auto *pessoa = new QTreeWidgetItem(departamento, {childText(item, QStringLiteral("descricao_entidade"))});
        pessoa->setIcon(0, Lista_de_Imagens.value(1));
        pessoa->setData(0, ImageIndexRole, 1);
        pessoa->setData(0, ID_EntidadeRole, childText(item, QStringLiteral("id_entidade")).trimmed().toInt());
    }
}

void TfrmCA_People_Finder::TreeHierarquia_EntidadesClick()
{
    // Hidden before anything is checked, so selecting a department, or a query that finds nothing,
    // does not leave the previous person's details on screen.
    pnInformacoes_Entidade->hide();
    const QTreeWidgetItem *no = TreeHierarquia_Entidades->currentItem();
    if (no && no->childCount() == 0 && no->data(0, ImageIndexRole).toInt() == 1)
        Mostrar_Informacoes_Entidade(no->data(0, ID_EntidadeRole).toInt());
}

void TfrmCA_People_Finder::Mostrar_Informacoes_Entidade(int ID_Entidade)
{
    // Left joins, unlike in the list, so that a missing profile, department or company does not
    // lose the person. The texts are read by position below, so the order of the selected columns
    // must match the indexes 0 to 3.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select EM.Nome_Fantasia_Empresa, DP.Descricao_Departamento, A.Descricao_Entidade, "
                       "A.Endereco_EMail_Externo From CA_Entidade A "
                       "Left Join PG_Empresa EM On EM.ID_Empresa = A.ID_Empresa_Padrao_Entidade "
                       "Left Join CA_Tipo_Perfil TP On TP.ID_Tipo_Perfil = A.ID_Tipo_Perfil "
                       "Left Join CA_Departamento DP On DP.ID_Departamento = TP.ID_Departamento "
                       "Where A.ID_Entidade = %1")
            .arg(vx::sqlNumber(ID_Entidade)));
    if (linha.size() < 4)
        return;
    edtEmpresa_Entidade->setText(linha[0]);
    edtDepartamento_Entidade->setText(linha[1]);
    edtNome_Entidade->setText(linha[2]);
    edtEmail_Entidade->setText(linha[3]);
    pnInformacoes_Entidade->show();
}

void TfrmCA_People_Finder::edtEmail_EntidadeDblClick()
{
    // An empty address opens nothing.
    const QString endereco = edtEmail_Entidade->text().trimmed();
    if (!endereco.isEmpty())
        Abrir_pelo_Desktop(QUrl(QStringLiteral("mailto:") + endereco));
}

void registerWindows_UfrmCA_People_Finder()
{
    vx::registerWindow<TfrmCA_People_Finder>(QStringLiteral("TfrmCA_People_Finder"));
}
