/*
 * Sends a SQL text to one server module and gives back the first row, its text or the whole raw
 * reply. The module's routing name picks the function that sends the command. The row and value
 * selects share one helper, which parses the reply into frmMain->Resultado_XML and throws when no
 * row came back. The raw selects neither parse nor throw on a refusal; they feed the pick list,
 * which parses the text itself and copies the user's choice into the caller's two strings. The
 * per-module functions fix only the command and routing names.
 */
#include "client/shell/Select_Generico.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmProcura_Generica.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/CallerFault.h"
#include "platform/widgets/Modal.h"

#include <stdexcept>

namespace {

using Sender = QString (*)(const QString &);

// Scans the table from the top and compares case-sensitively, so "sce_com" does not find
// "SCE_COM".
Sender senderOf(const QString &objetoCom)
{
    // Built once and kept, as it is static. A new module needs a row here before its routing name
    // can send anything.
    static const std::pair<const char *, Sender> senders[] = {
        {"Geral_COM", Enviar_Comando_Geral}, {"SCE_COM", Enviar_Comando_SCE}, {"SCO_COM", Enviar_Comando_SCO},
        {"SCQ_COM", Enviar_Comando_SCQ},     {"SCT_COM", Enviar_Comando_SCT}, {"SFA_COM", Enviar_Comando_SFA},
        {"SFI_COM", Enviar_Comando_SFI},     {"SLF_COM", Enviar_Comando_SLF}, {"SPR_COM", Enviar_Comando_SPR},
        {"SPT_COM", Enviar_Comando_SPT},     {"SVD_COM", Enviar_Comando_SVD},
    };
    for (const auto &[name, sender] : senders)
        if (objetoCom == QLatin1String(name))
            return sender;
    // Callers must test for null before calling; both users of this function turn it into an empty
    // reply.
    return nullptr;
}

// Sends the select and loads a non-empty reply into Resultado_XML; returns its first item,
// a null element when the reply is empty.
QDomElement primeiraLinha(const QString &sql, const QString &comando, const QString &objetoCom)
{
    QDomDocument doc;
    Criar_Raiz_XML(doc, comando);
    Adicionar_Elemento_XML(doc, QStringLiteral("sentenca_sql"), sql);
    const Sender sender = senderOf(objetoCom);
    // An unknown routing name takes the same path as an empty reply, so it raises no error below.
    const QString resposta = sender ? sender(Texto_Comando_XML(doc)) : QString();
    if (resposta.isEmpty())
        return {};
    // A reference to the main window's shared document, so each non-empty reply replaces the one
    // loaded before. An empty reply has already returned and leaves the earlier content in place.
    QDomDocument &resultado = frmMain->Resultado_XML;
    if (!Carregar_XML(resultado, resposta))
        throw std::runtime_error(QStringLiteral("O servidor devolveu uma resposta ilegível para o comando \"%1\": %2")
                                     .arg(comando.trimmed().toLower(), resposta.left(300))
                                     .toStdString());
    // Only the first item directly under the root is returned; further rows stay readable in
    // Resultado_XML until the next load.
    const QDomElement item = resultado.documentElement().firstChildElement(QStringLiteral("item"));
    if (item.isNull()) {
        // A refusal or an unexpected answer: the server's message when it gave one.
        QString texto;
        // There is no break, so with several elements whose names start with "mensagem" the text
        // of the last one is used.
        for (QDomElement e = resultado.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            if (e.tagName().startsWith(QLatin1String("mensagem")))
                texto = e.text();
        // With no message text, the error quotes the command and at most 300 characters of the
        // reply, which keeps a long one from flooding the message.
        if (texto.isEmpty())
            texto = QStringLiteral("O servidor não retornou linhas para o comando \"%1\": %2").arg(comando.trimmed().toLower(), resposta.left(300));
        throw std::runtime_error(texto.toStdString());
    }
    return item;
}

} // namespace

// Each child element of the row adds one string, and an empty element adds an empty string, so
// positions hold: a first column 5 and an empty second one give "5" and "". A null row skips the
// loop and gives an empty list.
Vetor_Dinamico_Padrao Select_Generico_Linha(const QString &Sentenca_SQL, const QString &Comando, const QString &Objeto_COM)
{
    Vetor_Dinamico_Padrao colunas;
    const QDomElement item = primeiraLinha(Sentenca_SQL, Comando, Objeto_COM);
    for (QDomElement c = item.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        colunas << c.text();
    return colunas;
}

// text() joins the text of everything inside the item, so the select should name a single column:
// columns 12 and AB would read as "12AB". No reply and an empty value both give an empty string.
QString Select_Generico_Valor(const QString &Sentenca_SQL, const QString &Comando, const QString &Objeto_COM)
{
    return primeiraLinha(Sentenca_SQL, Comando, Objeto_COM).text();
}

// Builds the command as plain text and leaves Resultado_XML untouched. A refusal by the server
// comes back as ordinary text, so the caller must look into the reply.
QString Select_Generico_XML(const QString &Sentenca_SQL, const QString &Comando, const QString &Objeto_COM)
{
    // The same trimmed, lower-case name goes into the opening and closing tags, so "
    // Select_Generico_SCO " becomes select_generico_sco in both.
    const QString nome = Comando.trimmed().toLower();
    // The escaping turns comparison signs, ampersands and double quotes of the SQL into entities;
    // a bare less-than sign in a condition would otherwise break the XML.
    const QString comando = QLatin1Char('<') + nome + QStringLiteral("><sentenca_sql>") + Sentenca_SQL.toHtmlEscaped()
                            + QStringLiteral("</sentenca_sql></") + nome + QLatin1Char('>');
    const Sender sender = senderOf(Objeto_COM);
    return sender ? sender(comando) : QString();
}

// Defines the row and value functions of one module. The module name is pasted into both function
// names and also made into the routing name: SCE gives Select_Generico_Linha_SCE and "SCE_COM".
// Both arguments must be written out literally, since they end up in QStringLiteral.
#define VX_WRAPPERS(Modulo, comando)                                                                              \
    Vetor_Dinamico_Padrao Select_Generico_Linha_##Modulo(const QString &Sentenca_SQL)                                \
    {                                                                                                               \
        return Select_Generico_Linha(Sentenca_SQL, QStringLiteral(comando), QStringLiteral(#Modulo "_COM"));         \
    }                                                                                                               \
    QString Select_Generico_Valor_##Modulo(const QString &Sentenca_SQL)                                             \
    {                                                                                                               \
        return Select_Generico_Valor(Sentenca_SQL, QStringLiteral(comando), QStringLiteral(#Modulo "_COM"));         \
    }

// The first argument must match a routing name in the table without its "_COM"; a misspelt one
// would still compile if declared, but would send nothing.
VX_WRAPPERS(Geral, "select_generico")
VX_WRAPPERS(SCE, "select_generico_sce")
VX_WRAPPERS(SCO, "select_generico_sco")
VX_WRAPPERS(SCQ, "select_generico_scq")
VX_WRAPPERS(SCT, "select_generico_sct")
VX_WRAPPERS(SFA, "select_generico_sfa")
VX_WRAPPERS(SFI, "select_generico_sfi")
VX_WRAPPERS(SLF, "select_generico_slf")
VX_WRAPPERS(SPR, "select_generico_spr")
VX_WRAPPERS(SVD, "select_generico_svd")
#undef VX_WRAPPERS

QString Select_Generico_XML_Geral(const QString &Sentenca_SQL)
{
    return Select_Generico_XML(Sentenca_SQL, QStringLiteral("select_generico"), QStringLiteral("Geral_COM"));
}
QString Select_Generico_XML_SCO(const QString &Sentenca_SQL)
{
    return Select_Generico_XML(Sentenca_SQL, QStringLiteral("select_generico_sco"), QStringLiteral("SCO_COM"));
}
QString Select_Generico_XML_SCQ(const QString &Sentenca_SQL)
{
    return Select_Generico_XML(Sentenca_SQL, QStringLiteral("select_generico_scq"), QStringLiteral("SCQ_COM"));
}
QString Select_Generico_XML_SFA(const QString &Sentenca_SQL)
{
    return Select_Generico_XML(Sentenca_SQL, QStringLiteral("select_generico_sfa"), QStringLiteral("SFA_COM"));
}
QString Select_Generico_XML_SVD(const QString &Sentenca_SQL)
{
    return Select_Generico_XML(Sentenca_SQL, QStringLiteral("select_generico_svd"), QStringLiteral("SVD_COM"));
}

void Abrir_Procura_Generica(const QString &XML_Resposta, const QString &Titulo, QString &Codigo, QString &Descricao)
{
    // Created before the check because the fault message below quotes its title; on a fault it is
    // never shown.
    TfrmProcura_Generica janela(nullptr);
    janela.XML_Output_Recebido = XML_Resposta;
    // An empty title keeps the one the window set for itself.
    if (!Titulo.isEmpty())
        janela.setWindowTitle(Titulo);
    // A local document, so checking the columns does not disturb a reply held in Resultado_XML.
    QDomDocument resposta;
    Carregar_XML(resposta, XML_Resposta);
    if (const QStringList ausentes = TfrmProcura_Generica::Colunas_Ausentes(resposta); !ausentes.isEmpty()) {
        // Lines without a description and picks without a code are of no use to the user: the
        // caller's select has to be mended.
        Codigo.clear();
        Descricao.clear();
        QStringList colunas;
        // Gathers the column names of the first item for the log. Without an item the chain yields
        // null elements, and the list stays empty.
        for (QDomElement c = resposta.documentElement().firstChildElement(QStringLiteral("item")).firstChildElement(); !c.isNull();
             c = c.nextSiblingElement())
            colunas << c.tagName();
        vx::reportCallerFault(QStringLiteral("A lista \"%1\" não pôde ser mostrada: a consulta não retornou o código e a descrição "
                                             "dos itens. Contate os administradores do Sistema.")
                                  .arg(janela.windowTitle()),
                              QStringLiteral("Pick list \"%1\": the reply's items lack %2 (the select must name its columns Codigo "
                                             "and Descricao); the first item's columns: %3")
                                  .arg(janela.windowTitle(), ausentes.join(QStringLiteral(" and ")), colunas.join(QStringLiteral(", "))));
        return;
    }
    vx::showModal(janela);
    // The choice is read after showModal returns and while the window still exists, and it
    // overwrites whatever the caller's strings held.
    Codigo = janela.Codigo_Selecionado;
    Descricao = janela.Descricao_Selecionada;
}

namespace {
// Shared path of the module pick lists; the function passed in decides both the command and the
// module.
void abrirProcura(QString (*selectXml)(const QString &), const QString &sql, const QString &titulo, QString &codigo,
                  QString &descricao)
{
    // Cleared before sending, so an empty reply or an error thrown by the sender leaves no earlier
    // choice in the caller's fields.
    codigo.clear();
    descricao.clear();
    const QString resposta = selectXml(sql);
    if (!resposta.isEmpty())
        Abrir_Procura_Generica(resposta, titulo, codigo, descricao);
}
} // namespace

void Abrir_Procura_Generica_Geral(const QString &Sentenca_SQL, const QString &Titulo, QString &Codigo, QString &Descricao)
{
    abrirProcura(Select_Generico_XML_Geral, Sentenca_SQL, Titulo, Codigo, Descricao);
}
void Abrir_Procura_Generica_SCQ(const QString &Sentenca_SQL, const QString &Titulo, QString &Codigo, QString &Descricao)
{
    abrirProcura(Select_Generico_XML_SCQ, Sentenca_SQL, Titulo, Codigo, Descricao);
}
void Abrir_Procura_Generica_SVD(const QString &Sentenca_SQL, const QString &Titulo, QString &Codigo, QString &Descricao)
{
    abrirProcura(Select_Generico_XML_SVD, Sentenca_SQL, Titulo, Codigo, Descricao);
}
