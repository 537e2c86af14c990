// The login sequence of the main window: version check, login dialog, company choice and
// menu, workstation user check, password expiry, production resource and workstation
// validation. Each refusal shows its message and ends the program with no further step.

#include "client/shell/UfrmMain.h"

#include "client/shell/Consultas.h"
#include "client/shell/Equipamento.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmCA_Alterar_Senha_Entidade.h"
#include "client/shell/UfrmLogin.h"
#include "client/shell/Ufrm_Empresas.h"
#include "client/shell/XML_Comandos.h"

#include "platform/files/VersionStamp.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <stdexcept>

namespace {

// The items visible to every user after the menu step.
const QStringList Itens_Sempre_Visiveis = {QStringLiteral("AlterarSenha"), QStringLiteral("AlterarEmpresaAtual"),
                                           QStringLiteral("PG"), QStringLiteral("menu_Saida"),
                                           QStringLiteral("CA_People_Finder")};

// Sets the state both ways: listed names are shown, others hidden. It goes down into submenus even
// when the parent is hidden, so that later showing a parent reveals only those children that were
// shown themselves. A listed item under a hidden parent stays out of sight until that parent is
// shown.
void Ocultar_Itens(QAction *Item)
{
    Item->setVisible(Itens_Sempre_Visiveis.contains(Item->objectName().trimmed()));
    if (QMenu *submenu = Item->menu())
        for (QAction *sub : submenu->actions())
            Ocultar_Itens(sub);
}

// Writes the text into the status bar's panel (its labels in order), when the bar has it.
void Escrever_Painel(QMainWindow &janela, int Painel, const QString &Texto)
{
    // Only direct children count, so a label nested inside another widget does not shift the panel
    // numbers. Painel starts at 0 and must not be negative; a number past the last label is
    // ignored.
    QStatusBar *barra = janela.findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!barra)
        return;
    const QList<QLabel *> paineis = barra->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (Painel < paineis.size())
        paineis[Painel]->setText(Texto);
}

} // namespace

// Runs the steps in a fixed order, each relying on the state the one before it left. A step that
// refuses either returns here straight after Encerrar_Programa() or, when the refusal happens
// inside a called method or dialog, is noticed through Programa_Encerrado().
void TfrmMain::Efetuar_Login()
{
    // True means the versions differ, so this branch is the refusal.
    if (Verificar_Versao_Cliente()) {
        vx::information(QStringLiteral("A versão do seu Sistema está desatualizada, favor executar o Vandrelux Atualizador!!!"));
        Encerrar_Programa();
        return;
    }
    // Emptied before the dialog opens, because the null root tested after it is how a login that
    // left no data is recognised.
    Carregar_XML(Resultado_XML, QString());
    {
        TfrmLogin login(this);
        login.frmMain = this;
        vx::showModal(login);
    }
    if (Programa_Encerrado() || Resultado_XML.documentElement().isNull())
        return;

    // Must come before the checks below: it sets Entidade_Atual and the current company, which
    // their queries use.
    Selecionar_Empresa_e_Menu();
    if (Programa_Encerrado())
        return;

    if (!Verificar_Entidade_Equipamento()) {
        vx::information(QStringLiteral("Usuário não autorizado a acessar o sistema nesta máquina. Foi enviado um email para os "
                                       "administradores do Sistema para cadastro. Contate-os!!!"));
        Encerrar_Programa();
        return;
    }

    if (Verificar_Senha_Expirada()) {
        vx::information(QStringLiteral("Senha Expirada. É Obrigátório Cadastrar uma Nova!!!"));
        // Copied before the dialog opens, because the log event after the change must carry the
        // old password, whatever Senha_Entidade_Atual holds by then.
        const QString Senha_Anterior = Senha_Entidade_Atual;
        bool alterada = false;
        {
            // Senha_Alterada is copied out inside the block, since the dialog is destroyed at its
            // end.
            TfrmCA_Alterar_Senha_Entidade alterar(this);
            vx::showModal(alterar);
            alterada = alterar.Senha_Alterada;
        }
        // Leaving the dialog without a change ends the program, so an expired password cannot be
        // put off.
        if (!alterada) {
            Encerrar_Programa();
            return;
        }
        Gravar_Log_Equipamento(QStringLiteral("Alteração de Senha do Usuário ") + Retornar_Descricao_Entidade(Entidade_Atual),
                               true, Senha_Anterior);
    }

    Atualizar_Aprovacoes();
    Recurso_Atual = Retornar_Recurso_Entidade();

    // Last, so the log-in event it records is written only for a user who got past the earlier
    // refusals.
    Validar_Equipamento();
}

bool TfrmMain::Verificar_Versao_Cliente()
{
    // The two texts are compared for equality, not for order: a client newer than the server's
    // value also counts as outdated, and so does a stamped client when the server answers with an
    // empty text.
    const QString servidor = Select_Generico_Valor_Geral(QStringLiteral("Select EXE_Cliente_Versao_Atual  From CA_Parametro")).trimmed();
    const QString cliente = Retornar_Versao_Arquivo(QCoreApplication::applicationFilePath()).trimmed();
    return servidor != cliente;
}

QString TfrmMain::Retornar_Versao_Arquivo(const QString &Arquivo)
{
    return vx::readVersionStamp(Arquivo);
}

void TfrmMain::Selecionar_Empresa_e_Menu()
{
    // Hidden before anything is asked, so items shown for an earlier company do not remain, and a
    // return further down leaves only the always-visible ones.
    Ocultar_Menu();

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_acesso"));
    Adicionar_Elemento_XML(comando, QStringLiteral("login"), Login_Entidade_Atual);
    Adicionar_Elemento_XML(comando, QStringLiteral("senha"), Senha_Entidade_Atual);
    const QString acesso = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    // A blank reply leaves the login dialog's document in Resultado_XML, and the steps below then
    // read that one.
    if (!acesso.trimmed().isEmpty())
        Carregar_XML(Resultado_XML, acesso);

    // raiz and the company elements are handles into Resultado_XML. They are read completely
    // before the menu reply is loaded into the same document further down.
    const QDomElement raiz = Resultado_XML.documentElement();
    if (raiz.isNull()) {
        Encerrar_Programa();
        return;
    }
    QList<QDomElement> listadas;
    for (QDomElement e = raiz.firstChildElement(QStringLiteral("empresa")); !e.isNull(); e = e.nextSiblingElement(QStringLiteral("empresa")))
        listadas << e;
    if (listadas.isEmpty()) {
        vx::information(QStringLiteral("Usuário sem Empresa(s) Cadastrada(s)!"));
        Encerrar_Programa();
        return;
    }

    bool ok = false;
    const QString idTexto = raiz.firstChildElement(QStringLiteral("id_entidade")).text();
    // " 42 " gives 42; an empty text or "4x" throws. The assignments come after the test, so a bad
    // ID leaves the session fields as they were.
    const int id = idTexto.trimmed().toInt(&ok);
    if (!ok)
        throw vx::ConvertError(vx::notAnIntegerText(idTexto));
    Entidade_Atual = id;
    Nome_Entidade_Atual = raiz.firstChildElement(QStringLiteral("descricao_entidade")).text().trimmed();
    Login_Entidade_Atual = raiz.firstChildElement(QStringLiteral("login_entidade")).text().trimmed();
    Senha_Entidade_Atual = raiz.firstChildElement(QStringLiteral("senha_entidade")).text().trimmed();
    // What the access data calls the password is the session's credential: every later
    // request carries it.
    if (Conexao())
        Conexao()->setSessionCredential(Senha_Entidade_Atual);

    {
        Tfrm_Empresas escolha(this);
        escolha.frmMain = this;
        // The two lists run in parallel: row n of the names belongs to row n of the IDs. Each
        // company must add exactly one row to both, in the same order.
        for (const QDomElement &e : listadas) {
            escolha.lbox_razao_social_empresa->addItem(e.firstChildElement(QStringLiteral("razao_social_empresa")).text());
            escolha.lbox_id_empresa->addItem(e.firstChildElement(QStringLiteral("id_empresa")).text());
        }
        // Row 0 exists because an empty company list has already returned above. Both lists are
        // set to it to keep them in step.
        escolha.lbox_razao_social_empresa->setCurrentRow(0);
        escolha.lbox_id_empresa->setCurrentRow(0);
        vx::showModal(escolha);
    }
    if (Programa_Encerrado())
        return;

    // Cleared before the company test, so representatives of an earlier choice do not survive; 0
    // and an empty text mean none.
    ID_Representante_Atual = 0;
    ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
    // With no company chosen the panels and the menu request are skipped, and the program is not
    // ended here.
    if (Empresa_Atual == 0)
        return;

    Escrever_Painel(*this, 0, QLatin1Char(' ') + Nome_Empresa_Atual);
    Escrever_Painel(*this, 1, Nome_Entidade_Atual);
    QDomDocument menu;
    Criar_Raiz_XML(menu, QStringLiteral("select_menu"));
    Adicionar_Elemento_XML(menu, QStringLiteral("empresa"), QString::number(Empresa_Atual));
    Adicionar_Elemento_XML(menu, QStringLiteral("entidade"), QString::number(Entidade_Atual));
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(menu));
    if (resposta.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Menu do Usuário não encontrado para a Empresa selecionada!"));
        Encerrar_Programa();
        return;
    }
    Carregar_XML(Resultado_XML, resposta);
    const QDomElement itens = Resultado_XML.documentElement();
    QStringList representantes;
    for (QDomElement r = itens.firstChildElement(QStringLiteral("representante")); !r.isNull();
         r = r.nextSiblingElement(QStringLiteral("representante")))
        representantes << r.firstChildElement(QStringLiteral("id_representante")).text();
    // One representative fills the number, several fill the text: "7" alone gives 7 with an empty
    // text, while "7" and "12" give "7, 12" and leave the number at 0. With none, both keep their
    // reset values.
    if (representantes.size() == 1)
        ID_Representante_Atual = representantes.first().trimmed().toInt();
    else if (representantes.size() > 1)
        ID_dos_Representantes_Vinculados_a_Entidade_Atual = representantes.join(QStringLiteral(", "));

    // Each name shows its item and the menus above it. A name that matches no item is passed over,
    // as the result is not read.
    for (QDomElement n = itens.firstChildElement(QStringLiteral("nome_do_menu_no_bd")); !n.isNull();
         n = n.nextSiblingElement(QStringLiteral("nome_do_menu_no_bd")))
        Exibir_Item_Menu(n.text());
}

void TfrmMain::Ocultar_Menu()
{
    // Starts from the top-level entries; Ocultar_Itens goes down from each of them.
    for (QAction *item : menuBar()->actions())
        Ocultar_Itens(item);
}

// Searches depth first and reports whether the name was found in this branch. On a match only the
// item itself is shown: its own submenu entries stay as they are until they are named too.
bool TfrmMain::Exibir_Item_Menu(QAction *Item, const QString &Nome)
{
    if (Item->objectName().trimmed() == Nome.trimmed()) {
        Item->setVisible(true);
        return true;
    }
    bool algum = false;
    if (QMenu *submenu = Item->menu())
        for (QAction *sub : submenu->actions())
            if (Exibir_Item_Menu(sub, Nome)) {
                // A visible entry under a hidden parent could not be reached, so every parent on
                // the way up is shown. The loop goes on after a hit, so further items with the
                // same name are shown as well.
                Item->setVisible(true);
                algum = true;
            }
    return algum;
}

bool TfrmMain::Exibir_Item_Menu(const QString &Nome)
{
    bool algum = false;
    // The call stands left of the || so that it always runs; with algum first, the menus after the
    // first hit would be skipped.
    for (QAction *item : menuBar()->actions())
        algum = Exibir_Item_Menu(item, Nome) || algum;
    return algum;
}

bool TfrmMain::Verificar_Entidade_Equipamento()
{
    const QString computador = Retornar_Nome_Computador();
    // An empty or non-numeric answer converts to 0 and so counts as no permission. The machine
    // name is filled in after the number, so a "%1" inside it would not be taken for a place
    // marker.
    const int permitidos =
        Select_Generico_Valor_Geral(QStringLiteral("Select Count(*)  From CA_Entidade_Equipamento  Where ID_Entidade = %1    and "
                                                   "ID_Equipamento = %2    and Equipamento_Entidade_Disponivel = 'S'")
                                        .arg(Entidade_Atual)
                                        .arg(vx::sqlText(computador)))
            .trimmed()
            .toInt();
    if (permitidos > 0)
        return true;

    const QString administradores = Select_Generico_XML_Geral(QStringLiteral(
        "Select Distinct E.Endereco_EMail_Externo  From CA_Entidade E, CA_Entidade_Comportamento C  Where "
        "C.ID_Entidade = E.ID_Entidade    and C.ID_Comportamento = 177    and E.Entidade_Ativa = 'S'"));
    if (!administradores.isEmpty()) {
        // Replaces the menu reply in the shared document, whose values have been taken out by this
        // point of the login.
        Carregar_XML(Resultado_XML, administradores);
        QStringList enderecos;
        for (QDomElement item = Resultado_XML.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item")))
            enderecos << item.firstChildElement(QStringLiteral("endereco_email_externo")).text();
        QDomDocument email;
        Criar_Raiz_XML(email, QStringLiteral("email_sender_externo"));
        Adicionar_Elemento_XML(email, QStringLiteral("assunto"), QStringLiteral("Login não autorizado no sistema"));
        Adicionar_Elemento_XML(email, QStringLiteral("body_text"),
                               QStringLiteral("Usuário: ") + Retornar_Descricao_Entidade(Entidade_Atual)
                                   + QStringLiteral("\r\rMáquina: ") + computador + QStringLiteral("\r\rIP: ")
                                   + Retornar_Endereco_IP());
        // The addresses go out as one text, such as "a; b" for two rows.
        Adicionar_Elemento_XML(email, QStringLiteral("to_adress"), enderecos.join(QStringLiteral("; ")));
        Adicionar_Elemento_XML(email, QStringLiteral("formato_html"), QStringLiteral("N"));
        Adicionar_Elemento_XML(email, QStringLiteral("id_empresa"), QString::number(Empresa_Atual));
        Adicionar_Elemento_XML(email, QStringLiteral("id_entidade"), QStringLiteral("1"));
        Enviar_Comando_Geral(Texto_Comando_XML(email));
    }
    // The refusal does not depend on the mail: the result is the same when no administrator was
    // found.
    return false;
}

bool TfrmMain::Verificar_Senha_Expirada()
{
    // The exemptions are tested from here on, and each returns before the server is asked about
    // expiry: no user, a user tied to a resource, and the one named in the parameter table.
    if (Entidade_Atual == 0)
        return false;
    if (Retornar_Recurso_Entidade() > 0)
        return false;
    // The user spared from the rule is a system parameter (0 or empty: nobody).
    const int dispensado =
        Select_Generico_Valor_Geral(QStringLiteral("Select ID_Entidade_Sem_Expiracao_Senha  From CA_Parametro")).trimmed().toInt();
    if (dispensado != 0 && dispensado == Entidade_Atual)
        return false;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_senha_expirada"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(Entidade_Atual));
    // A local document, so that Resultado_XML keeps its content.
    QDomDocument resposta;
    Carregar_XML(resposta, Enviar_Comando_Geral(Texto_Comando_XML(comando)));
    // Only "S" means expired. A missing element reads as an empty text and gives false.
    return resposta.documentElement().firstChildElement(QStringLiteral("senha_expirada")).text().trimmed() == QLatin1String("S");
}

int TfrmMain::Retornar_Recurso_Entidade()
{
    // Gives 0 when the user has no resource or the answer is not a number.
    // Verificar_Senha_Expirada relies on this to tell resource users from the others.
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select ID_Recurso_Entidade  From CA_Entidade  Where ID_Entidade = %1").arg(Entidade_Atual))
        .trimmed()
        .toInt();
}

// Decides whether this user may work on this machine, under a switch kept per company. With the
// switch off neither check refuses, but the name comparison and the log-in event still take place.
void TfrmMain::Validar_Equipamento()
{
    const QString computador = Retornar_Nome_Computador();
    const bool validar = Select_Generico_Valor_Geral(QStringLiteral("Select Validar_Equipamento_e_Usuario  From PG_Parametro  "
                                                                    "Where ID_Empresa = %1")
                                                         .arg(Empresa_Atual))
                         == QLatin1String("S");
    // The second query is sent only when validation is on, as && stops at a false left side. A
    // machine without a row in the table gives no "S" and is refused like one marked unavailable.
    if (validar
        && Select_Generico_Valor_Geral(
               QStringLiteral("Select Disponivel  From CA_Equipamento  Where ID_Equipamento = %1").arg(vx::sqlText(computador)))
               != QLatin1String("S")) {
        vx::information(QStringLiteral("Equipamento ") + computador
                        + QStringLiteral(" não disponível para utilização. Favor entrar em contato com o Administrador do Sistema!!!"));
        Encerrar_Programa();
        return;
    }

    // A serial number "abc123" makes the expected name "MABC123". Both sides are upper case, so a
    // plain comparison is enough; a difference is only logged and does not stop the login.
    const QString esperado =
        (QStringLiteral("M") + Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_BIOS"), QStringLiteral("SerialNumber")))
            .toUpper();
    if (computador != esperado)
        Gravar_Log_Equipamento(QStringLiteral("Nome Equipamento ") + computador + QStringLiteral(" difere de ") + esperado);

    const QString disponivel = Select_Generico_Valor_Geral(
        QStringLiteral("Select Equipamento_Entidade_Disponivel  From CA_Entidade_Equipamento  Where ID_Entidade = %1    and "
                       "ID_Equipamento = %2")
            .arg(Entidade_Atual)
            .arg(vx::sqlText(computador)));
    const QString descricao = Retornar_Descricao_Entidade(Entidade_Atual);
    // Accepted when the pair is marked "S" or validation is off. For example, an empty answer
    // passes with validation off and is refused with it on.
    if (disponivel == QLatin1String("S") || !validar) {
        Gravar_Log_Equipamento(QStringLiteral("Log-in Sistema ERP no Equipamento ") + computador + QStringLiteral(" com usuário ")
                                   + descricao,
                               true, Senha_Entidade_Atual);
        // Sent only on acceptance, so a refused login does not update the machine's data on the
        // server.
        Atualizar_Dados_Equipamento();
        return;
    }
    const QString recusa =
        QStringLiteral("Usuário ") + descricao + QStringLiteral(" não possui permissão para utilizar Equipamento ") + computador;
    // Logged before the message and the shutdown, so the record does not wait for the user to
    // close the box. No password goes with it, as Enviar_Senha defaults to false.
    Gravar_Log_Equipamento(recusa);
    vx::information(recusa + QStringLiteral(". Favor entrar em contato com o Administrador do Sistema!!!"));
    Encerrar_Programa();
}
