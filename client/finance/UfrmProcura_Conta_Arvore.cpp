/*
 * Shows accounts under their groups in a tree and returns the id of the one picked.
 * Escolher_Conta_na_Arvore passes the inputs as window properties, showEvent moves them into
 * members, and fill() sends them to the server as an XML command and builds the nodes from the
 * reply. nodeChosen finds the id through Indice_de_Contas, which has to stay in step with the
 * nodes, and done() puts it back in a property.
 */
#include "client/finance/UfrmProcura_Conta_Arvore.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QShowEvent>
#include <QTreeWidget>

TfrmProcura_Conta_Arvore::TfrmProcura_Conta_Arvore(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreeContas"))
{
    setObjectName(QStringLiteral("frmProcura_Conta_Arvore"));
    setWindowTitle(QStringLiteral("Procura Contas de Créditos"));
    resize(420, 460);
    setFillMode(FillMode::OnActivate);
}

// The inputs are taken before the base class handles the event, so they are in place for fill().
// Spontaneous events, such as a restore, do not read them again.
void TfrmProcura_Conta_Arvore::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        vx::takeProperty(this, "ID_Conta_Atual", ID_Conta_Atual);
        vx::takeProperty(this, "Sentenca_SQL", Sentenca_SQL);
    }
    vx::TreePicker::showEvent(event);
}

// Adds one index entry right after each node, groups included. A group with accounts 7 and 9
// followed by a group with account 12 gives "0", "7", "9", "0", "12". The list is cleared first
// because leftovers from an earlier fill would shift the positions.
void TfrmProcura_Conta_Arvore::fill()
{
    Indice_de_Contas.clear();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornarfi_conta"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_conta"), QString::number(ID_Conta_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("sentenca_sql"), Sentenca_SQL.trimmed());
    const QDomDocument resposta = parseReply(Enviar_Comando_SFI(Texto_Comando_XML(comando)));
    for (QDomElement grupo = resposta.documentElement().firstChildElement(QStringLiteral("grupo")); !grupo.isNull();
         grupo = grupo.nextSiblingElement(QStringLiteral("grupo"))) {
        QTreeWidgetItem *no = addNode(nullptr, childText(grupo, QStringLiteral("descr_conta_grupo")), QStringLiteral("0"), QStringLiteral("grupos"));
        Indice_de_Contas << QStringLiteral("0");
        for (QDomElement conta = grupo.firstChildElement(QStringLiteral("conta")); !conta.isNull();
             conta = conta.nextSiblingElement(QStringLiteral("conta"))) {
            const QString id = childText(conta, QStringLiteral("id_conta"));
            addNode(no, childText(conta, QStringLiteral("descr_conta")), id, QStringLiteral("ficha"));
            Indice_de_Contas << id;
        }
    }
    tree()->expandAll();
}

// Position 2 in the example above gives account 9 and closes the window; position 3 is a group,
// whose "0" leaves it open. A null node becomes -1, and the range check keeps at() within the
// list.
void TfrmProcura_Conta_Arvore::nodeChosen(QTreeWidgetItem *node)
{
    ID_Conta = 0;
    const int indice = node ? absoluteIndex(node) : -1;
    if (indice < 0 || indice >= Indice_de_Contas.size())
        return;
    const int conta = Indice_de_Contas.at(indice).toInt();
    if (conta > 0) {
        ID_Conta = conta;
        accept();
    }
}

// Sets the property before the dialog finishes, so the opener reads 0 unless nodeChosen accepted
// an account.
void TfrmProcura_Conta_Arvore::done(int result)
{
    setProperty("ID_Conta", ID_Conta);
    vx::TreePicker::done(result);
}

std::optional<int> Escolher_Conta_na_Arvore(QWidget *Dono, const QString &Sentenca_SQL, int ID_Conta_Atual)
{
    int conta = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Conta_Arvore"), Dono,
        [&](QWidget &w) {
            w.setProperty("Sentenca_SQL", Sentenca_SQL);
            w.setProperty("ID_Conta_Atual", ID_Conta_Atual);
        },
        [&](QWidget &w) { conta = w.property("ID_Conta").toInt(); });
    if (conta <= 0)
        return std::nullopt;
    return conta;
}

// The tree returns just an id, so the names are read afterwards. Inner joins mean an account
// lacking its group or company gives no row, hence nullopt.
std::optional<TConta_da_Arvore> Escolher_Conta_da_Arvore(QWidget *Dono, const QString &Sentenca_SQL, int ID_Empresa)
{
    const std::optional<int> conta = Escolher_Conta_na_Arvore(Dono, Sentenca_SQL);
    if (!conta)
        return std::nullopt;
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select A.Descr_Conta, B.Descr_Conta_Grupo, C.Nome_Fantasia_Empresa, A.ID_Conta_Grupo From FI_Conta A"
                       " Inner Join FI_Conta_Grupo B On B.ID_Conta_Grupo = A.ID_Conta_Grupo"
                       " Inner Join PG_Empresa C On C.ID_Empresa = A.ID_Empresa"
                       " Where A.ID_Empresa = %1 and A.ID_Conta = %2")
            .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(*conta)));
    // Guards the at() calls below. Those depend on the column order of the select, and the values
    // on the field order of TConta_da_Arvore; the group id is column 3 but the third field.
    if (linha.size() < 4)
        return std::nullopt;
    return TConta_da_Arvore{ID_Empresa, *conta, linha.at(3).toInt(), linha.at(0).trimmed(), linha.at(1).trimmed(), linha.at(2).trimmed()};
}

// Escolher_Conta_na_Arvore opens the window by this same text, so the two must change together.
void registerWindows_UfrmProcura_Conta_Arvore()
{
    vx::registerWindow<TfrmProcura_Conta_Arvore>(QStringLiteral("TfrmProcura_Conta_Arvore"));
}
