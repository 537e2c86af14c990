// Every window of the registry opened on the demo database speaks the user's language: no
// caption, group title, tab, column title, check box, message or required field's name it
// shows is a column name (words joined by underscores), and every edit that takes no typing
// looks read-only.

#include "client/shell/UfrmCadastroPadrao.h"
#include "client/shell/UfrmFiltrar.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/ReadOnlyLook.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The windows this check does not open: the main window (its own tests) and the login, opened
// by the start-up before any session.
const QSet<QString> &janelasNaoAbertas()
{
    static const QSet<QString> puladas{QStringLiteral("TfrmMain"), QStringLiteral("TfrmLogin")};
    return puladas;
}

// Captions that are names on purpose, as the users know them: the billing pivot's model named
// after its data-warehouse table; the CIAP movement types' register, titled with its form's name.
bool Legenda_do_Sistema(const QString &janela, const QString &legenda)
{
    static const QSet<QString> legendas{QStringLiteral("TfrmDW_Faturamento_Filtro: rgModelos_0: DW_Faturamento"),
                                        QStringLiteral("TfrmLF_CIAP_Tipo_Movto: title: frmLF_CIAP_Tipo_Movto")};
    return legendas.contains(janela + QStringLiteral(": ") + legenda);
}

// Answers every message "Não" and keeps what it said.
class Guarda_Mensagens final : public vx::DialogBackend {
public:
    vx::Answer message(const vx::MessageRequest &request) override
    {
        Textos << request.text;
        return vx::Answer::No;
    }
    std::optional<QString> input(const vx::InputRequest &request) override
    {
        Textos << request.prompt;
        return std::nullopt;
    }
    QStringList Textos;
};

} // namespace

// The first column name a text a user reads carries: a word of letters or digits joined by
// underscores. A path or a file name with its extension is underscored legitimately.
QString Nome_de_Coluna_em(const QString &texto)
{
    static const QRegularExpression palavra(QStringLiteral("\\S+"));
    static const QRegularExpression juntas(QStringLiteral("[\\p{L}\\p{N}]_+[\\p{L}\\p{N}]"));
    static const QRegularExpression arquivo(QStringLiteral("\\.[A-Za-z0-9]{1,4}$"));
    for (auto it = palavra.globalMatch(texto); it.hasNext();) {
        QString p = it.next().captured();
        while (!p.isEmpty() && !p.back().isLetterOrNumber())
            p.chop(1);
        while (!p.isEmpty() && !p.front().isLetterOrNumber() && p.front() != u'/' && p.front() != u'\\')
            p.remove(0, 1);
        if (!juntas.match(p).hasMatch())
            continue;
        if (p.contains(QLatin1Char('/')) || p.contains(QLatin1Char('\\')) || arquivo.match(p).hasMatch())
            continue;
        return p;
    }
    return {};
}

namespace {

// Shown to the user now or once the tab it lies on is chosen.
bool Mostrado(const QWidget *c, const QWidget *janela)
{
    for (const QWidget *p = c; p && p != janela; p = p->parentWidget()) {
        if (!p->isHidden())
            continue;
        const auto *pilha = qobject_cast<const QStackedWidget *>(p->parentWidget());
        const auto *abas = pilha ? qobject_cast<const QTabWidget *>(pilha->parentWidget()) : nullptr;
        if (!abas || !abas->isTabVisible(abas->indexOf(const_cast<QWidget *>(p))))
            return false;
    }
    return true;
}

QString nomeDoControle(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

QString textoSimples(const QString &t)
{
    return Qt::mightBeRichText(t) ? QTextDocumentFragment::fromHtml(t).toPlainText() : t;
}

// The datasets whose fields the window names: the register's own and every bound control's.
QList<const vx::ClientDataSet *> Tabelas_da_Janela(QWidget &w)
{
    QList<const vx::ClientDataSet *> tabelas;
    const auto juntar = [&](const vx::DataSource *fonte) {
        if (fonte && fonte->dataSet() && !tabelas.contains(fonte->dataSet()))
            tabelas << fonte->dataSet();
    };
    if (auto *cadastro = dynamic_cast<TfrmPadraoCadastro *>(&w))
        juntar(&cadastro->Ds_padrao);
    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (auto *ligado = dynamic_cast<vx::FieldBound *>(c))
            juntar(ligado->dataSource());
        else if (auto *grade = dynamic_cast<vx::DBGrid *>(c))
            juntar(grade->dataSource());
    }
    return tabelas;
}

} // namespace

// Every text the window shows its user, each with where it shows: "where: text".
QStringList Legendas_da_Janela(QWidget &w)
{
    QStringList legendas;
    const auto ler = [&](const QString &onde, const QString &texto) {
        if (!texto.trimmed().isEmpty())
            legendas << onde + QStringLiteral(": ") + textoSimples(texto);
    };
    ler(QStringLiteral("title"), w.windowTitle());
    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (!Mostrado(c, &w))
            continue;
        const QString nome = nomeDoControle(c);
        if (auto *rotulo = qobject_cast<QLabel *>(c)) {
            if (!dynamic_cast<vx::DBText *>(c)) // a field's value, not a caption
                ler(nome, rotulo->text());
        } else if (auto *botao = qobject_cast<QAbstractButton *>(c)) {
            ler(nome, botao->text());
            if (qobject_cast<QToolButton *>(c))
                ler(nome + QStringLiteral(" hint"), botao->toolTip());
        } else if (auto *grupo = qobject_cast<QGroupBox *>(c)) {
            ler(nome, grupo->title());
        } else if (auto *abas = qobject_cast<QTabWidget *>(c)) {
            for (int i = 0; i < abas->count(); ++i)
                if (abas->isTabVisible(i))
                    ler(nome + QStringLiteral(" tab"), abas->tabText(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(c)) {
            // A lookup or a typed combo lists records, not captions.
            if (!dynamic_cast<vx::DBLookupComboBox *>(c) && !combo->isEditable())
                for (int i = 0; i < combo->count(); ++i)
                    ler(nome + QStringLiteral(" item"), combo->itemText(i));
        } else if (auto *linha = qobject_cast<QLineEdit *>(c)) {
            ler(nome + QStringLiteral(" placeholder"), linha->placeholderText());
        } else if (auto *vista = qobject_cast<QAbstractItemView *>(c)) {
            QHeaderView *titulos = nullptr;
            if (auto *tabela = qobject_cast<QTableView *>(c))
                titulos = tabela->horizontalHeader();
            else if (auto *arvore = qobject_cast<QTreeView *>(c))
                titulos = arvore->header();
            if (!titulos || titulos->isHidden() || !vista->model())
                continue;
            for (int s = 0; s < vista->model()->columnCount(vista->rootIndex()); ++s)
                if (!titulos->isSectionHidden(s))
                    ler(nome + QStringLiteral(" column"), vista->model()->headerData(s, Qt::Horizontal).toString());
        }
    }
    // "Preencha o campo ..." and the post's refusal name a required field by its label,
    // hidden or not.
    for (const vx::ClientDataSet *tabela : Tabelas_da_Janela(w))
        for (int i = 0; i < tabela->fieldCount(); ++i)
            if (const vx::Field *f = tabela->field(i); f->required() && f->dataType() != vx::FieldType::AutoInc)
                ler(tabela->objectName() + QLatin1Char('.') + f->fieldName() + QStringLiteral(" required"), f->displayLabel());
    return legendas;
}

// The edits of the window a user cannot type into that still look as if they took typing.
QStringList Edicoes_Sem_Aspecto_de_Leitura(QWidget &w)
{
    QStringList achadas;
    for (QLineEdit *e : w.findChildren<QLineEdit *>()) {
        // A background the window chose (a colour legend) is its own look.
        if (!Mostrado(e, &w) || !e->isEnabled() || vx::looksReadOnly(e) || vx::hasOwnBackground(e))
            continue;
        if (e->isReadOnly()) {
            achadas << nomeDoControle(e) + QStringLiteral(" is read-only but looks editable");
            continue;
        }
        // A bound edit whose field takes no value drops what is typed.
        const auto *ligada = dynamic_cast<vx::DataLineEdit *>(e);
        if (!ligada || !ligada->isBound() || !ligada->dataSource()->dataSet() || !ligada->dataSource()->dataSet()->active())
            continue;
        const vx::Field *f = ligada->field();
        if (!f || f->fieldKind() != vx::FieldKind::Data || f->readOnly())
            achadas << nomeDoControle(e) + QStringLiteral(" drops typing (") + (f ? f->fieldName() : ligada->dataField())
                           + QStringLiteral(") but looks editable");
    }
    return achadas;
}

namespace {

// Opens every n-th registered window (from the first-th) on the demo database, every question
// answered "Não" and every window it shows modally closed unseen, and gathers what each shows
// that is not in the user's language or looks editable without being so.
void Verificar_Legendas(int primeira, int passo)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    session.server.logIn(1, 1);
    const QStringList nomes = vx::WindowRegistry::instance().windowNames();
    ASSERT_GT(nomes.size(), 100);
    Guarda_Mensagens mensagens;
    vx::DialogBackend *anterior = vx::setDialogBackend(&mensagens);
    // The filter dialog is read as the user sees it: the fields it offers.
    QStringList filtro;
    vx::ModalHook modais = vx::setModalHook([&filtro](QWidget &modal) {
        if (auto *f = dynamic_cast<TfrmFiltrar *>(&modal)) {
            f->show();
            for (int i = 0; i < f->cbFiltro1->count(); ++i)
                filtro << f->cbFiltro1->itemText(i);
            f->hide();
        }
        return int(QDialog::Rejected);
    });

    QStringList falhas;
    for (int i = primeira; i < nomes.size(); i += passo) {
        const QString &nome = nomes[i];
        if (janelasNaoAbertas().contains(nome))
            continue;
        mensagens.Textos.clear();
        std::unique_ptr<QWidget> janela;
        vx::guarded([&] { janela.reset(vx::WindowRegistry::instance().create(nome, &session.main())); });
        if (janela) {
            janela->setAttribute(Qt::WA_DeleteOnClose, false);
            vx::guarded([&] { janela->show(); });
            for (int k = 0; k < 4; ++k)
                QApplication::processEvents();
            for (const QString &legenda : Legendas_da_Janela(*janela))
                if (const QString coluna = Nome_de_Coluna_em(legenda.section(QStringLiteral(": "), 1));
                    !coluna.isEmpty() && !Legenda_do_Sistema(nome, legenda))
                    falhas << nome + QStringLiteral(": ") + legenda;
            for (const QString &e : Edicoes_Sem_Aspecto_de_Leitura(*janela))
                falhas << nome + QStringLiteral(": ") + e;
            // "Filtrar" as the user clicks it with nothing typed: a register's filter dialog, the
            // list a search shows.
            filtro.clear();
            if (auto *filtrar = janela->findChild<QAbstractButton *>(QStringLiteral("btnFiltrar"));
                filtrar && filtrar->isVisibleTo(janela.get()) && filtrar->isEnabled()) {
                vx::guarded([&] { filtrar->click(); });
                for (int k = 0; k < 2; ++k)
                    QApplication::processEvents();
                for (const QString &legenda : Legendas_da_Janela(*janela))
                    if (!Nome_de_Coluna_em(legenda.section(QStringLiteral(": "), 1)).isEmpty() && !Legenda_do_Sistema(nome, legenda))
                        falhas << nome + QStringLiteral(" after Filtrar: ") + legenda;
            }
            for (const QString &campo : filtro)
                if (!Nome_de_Coluna_em(campo).isEmpty())
                    falhas << nome + QStringLiteral(": the filter offers ") + campo;
            janela->hide();
        }
        for (const QString &texto : mensagens.Textos)
            if (!Nome_de_Coluna_em(texto).isEmpty())
                falhas << nome + QStringLiteral(": message: ") + texto;
    }
    vx::setModalHook(std::move(modais));
    vx::setDialogBackend(anterior);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " findings\n" << falhas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// Four parts, so that the shards of the shell's tests share the work.
TEST(Legendas_Janelas, EveryWindowSpeaksTheUsersLanguage_Part1) { Verificar_Legendas(0, 4); }
TEST(Legendas_Janelas, EveryWindowSpeaksTheUsersLanguage_Part2) { Verificar_Legendas(1, 4); }
TEST(Legendas_Janelas, EveryWindowSpeaksTheUsersLanguage_Part3) { Verificar_Legendas(2, 4); }
TEST(Legendas_Janelas, EveryWindowSpeaksTheUsersLanguage_Part4) { Verificar_Legendas(3, 4); }

// What counts as a column name, and what is underscored legitimately.
TEST(Legendas_Janelas, AColumnNameIsFoundAndPathsAndFileNamesAreNot)
{
    const struct {
        const char *texto, *coluna;
    } casos[] = {
        {"Preencha o campo Suspensao_ICMS_Serv_Benef antes de prosseguir", "Suspensao_ICMS_Serv_Benef"},
        {"ID_Produto", "ID_Produto"},
        {"Campo (Descricao_Produto):", "Descricao_Produto"},
        {"Código do Produto", ""},
        {"Arquivo Etiqueta_Lote.txt gerado", ""},
        {"Gravado em /tmp/etiquetas_lote", ""},
        {"Pasta C:\\Sistema_Vandrelux\\Etiquetas", ""},
        {"Nota_Fiscal.pdf, Danfe_Nota", "Danfe_Nota"},
        {"___", ""},
        {"Espessura _ Largura", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Nome_de_Coluna_em(QString::fromUtf8(c.texto)), QString::fromUtf8(c.coluna)) << c.texto;
}

// The walk reads captions, group titles, tabs, column titles and the register's required
// fields by their labels, and finds an edit that drops typing but looks editable.
TEST(Legendas_Janelas, TheWalkReadsWhatTheUserSees)
{
    vx::ClientDataSet cds(QStringLiteral("cdsTeste"));
    cds.addField(QStringLiteral("Descricao_Produto"), vx::FieldType::String, 20);
    cds.addField(QStringLiteral("ID_Grupo"), vx::FieldType::Integer, 0, true)->setVisible(false);
    cds.addField(QStringLiteral("ID_Empresa"), vx::FieldType::Integer, 0, true)->setDisplayLabel(QStringLiteral("Empresa"));
    cds.addCalculatedField(QStringLiteral("Total_Calculado"), vx::FieldType::Integer)->setDisplayLabel(QStringLiteral("Total"));
    cds.createDataSet();
    vx::DataSource fonte(&cds);
    QDialog w;
    w.setWindowTitle(QStringLiteral("Teste"));
    vx::FormBuilder form(&w);
    form.label(QStringLiteral("lblCampo"), QStringLiteral("Campo_Ordenado"));
    auto grupo = form.group(QStringLiteral("grpGrupo"), QStringLiteral("Grupo_Um"));
    grupo.add(QStringLiteral("chkCheck"), new QCheckBox(QStringLiteral("Marcar_Todos")));
    auto abas = form.tabs(QStringLiteral("pcAbas"));
    abas.page(QStringLiteral("tbsUm"), QStringLiteral("Aba Um"));
    auto dois = abas.page(QStringLiteral("tbsDois"), QStringLiteral("Aba_Dois"));
    dois.label(QStringLiteral("lblNaOutraAba"), QStringLiteral("Outra_Aba")); // on a page not chosen yet
    form.add(QStringLiteral("dbgGrade"), new vx::DBGrid(&fonte), QStringLiteral("Grade"));
    auto *total = form.add(QStringLiteral("dbedtTotal"), new vx::DBEdit(&fonte, QStringLiteral("Total_Calculado")), QStringLiteral("Total"));
    auto *perdida = form.add(QStringLiteral("dbedtPerdida"), new vx::DBEdit(&fonte, QStringLiteral("Nao_Existe")), QStringLiteral("Perdida"));
    auto *leitura = form.add(QStringLiteral("edtLeitura"), new QLineEdit, QStringLiteral("Leitura"));
    leitura->setReadOnly(true);
    form.label(QStringLiteral("lblOculto"), QStringLiteral("Nunca_Visto"))->hide();
    w.show();
    QApplication::processEvents();

    QStringList colunas;
    for (const QString &legenda : Legendas_da_Janela(w))
        if (const QString c = Nome_de_Coluna_em(legenda.section(QStringLiteral(": "), 1)); !c.isEmpty())
            colunas << c;
    colunas.sort();
    EXPECT_EQ(colunas, QStringList({"Aba_Dois", "Campo_Ordenado", "Descricao_Produto", "Grupo_Um", "ID_Grupo", "Marcar_Todos",
                                    "Outra_Aba"}))
        << "captions, group titles, check boxes, tabs and what they hold, column titles and the hidden required field";

    EXPECT_TRUE(total->isReadOnly()) << "a calculated field takes no typing";
    EXPECT_TRUE(vx::looksReadOnly(leitura));
    EXPECT_EQ(Edicoes_Sem_Aspecto_de_Leitura(w), QStringList({"dbedtPerdida drops typing (Nao_Existe) but looks editable"}));
    perdida->setReadOnly(true);
    leitura->setPalette(QPalette()); // the look taken away
    EXPECT_EQ(Edicoes_Sem_Aspecto_de_Leitura(w), QStringList({"edtLeitura is read-only but looks editable"}));
}
