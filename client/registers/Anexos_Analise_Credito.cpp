/*
 * Finds, fetches and opens the documents attached to a credit analysis, and runs the box that
 * offers them. The box reads the visible rows, makes one button per type description, and a click
 * leads either straight to the file or to a panel where one is picked. Both ways end in the same
 * routine, which uses the workstation's copy or downloads it first. The analysis, the third party
 * and the browsing state are asked from the host window through callbacks at each use, so the box
 * keeps no copy of them; the host must reload the buttons when the analysis changes.
 */
#include "client/registers/Anexos_Analise_Credito.h"

#include "client/registers/UfrmPG_Terceiro_Credito_Anexo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/FTP.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "domain/Codes.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The text starts with " and", so it must follow an existing Where condition. With alias "A" and
// user 42 it gives: and (A.ID_Tipo_Anexo_Credito <> 1 or (A.ID_Tipo_Anexo_Credito = 1 and
// A.ID_Resp_Inclusao_Anexo = 42)). The outer parentheses keep the "or" from loosening the
// conditions before it.
QString Filtro_Visibilidade_Anexos(const QString &Alias)
{
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Analise_de_Credito, false) || frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Dados_Restritos_de_Credito, false))
        return {};
    const QString a = Alias.isEmpty() ? QString() : Alias + QLatin1Char('.');
    return QStringLiteral(" and (%1ID_Tipo_Anexo_Credito <> 1 or (%1ID_Tipo_Anexo_Credito = 1 and %1ID_Resp_Inclusao_Anexo = %2))")
        .arg(a, vx::sqlNumber(frmMain->Entidade_Atual));
}

QString Raiz_CNPJ_Anexos(int ID_Terceiro)
{
    // For example 12345678000195 gives 12345678, so branches that share those digits share one
    // folder.
    return Retornar_CNPJ_CPF_Terceiro(ID_Terceiro).trimmed().left(8);
}

// A stored attachment name is only trusted as a base name: no folder, no "..", no hidden file,
// so the file opened always lies in the download folder.
QString Nome_Base_Anexo(const QString &Nome)
{
    // A missing separator gives -1, so a plain name starts at 0 and is kept whole. With both kinds
    // present the later one counts: "a\b/c.PDF" gives "c.PDF".
    QString base = Nome.mid(std::max(Nome.lastIndexOf(QLatin1Char('/')), Nome.lastIndexOf(QLatin1Char('\\'))) + 1);
    // Control characters go before the leading dots are examined; otherwise one in front of a dot
    // would end the loop below too early.
    base.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    // Dots and blanks are removed in any mixture, so ". .x" becomes "x" and ".." becomes empty.
    // Callers must expect an empty result.
    while (!base.isEmpty() && (base.front() == QLatin1Char('.') || base.front().isSpace()))
        base.remove(0, 1);
    return base.trimmed();
}

QString Caminho_Download_Anexos(const QString &Raiz)
{
    // The root passes through the same reduction as a file name, so it adds at most one folder
    // level. An empty root yields the common folder itself.
    return QDir::cleanPath(vx::systemPath(QStringLiteral("Anexos_Analise_de_Credito/") + Nome_Base_Anexo(Raiz)));
}

// Type "Contrato", branch "3" and 5 January 2016 14:30:09 give
// Contrato_Unid_0003_20160105143009.PDF. A branch that is empty or not a number converts to 0 and
// is left out. In the time format MM is the month and mm the minutes.
QString Nome_Arquivo_Anexo(const QString &Descricao_Tipo, const QString &Filial, const QDateTime &Momento)
{
    QString nome = Descricao_Tipo.trimmed() + QLatin1Char('_');
    if (Filial.trimmed().toInt() > 0)
        nome += QStringLiteral("Unid_") + Preencher_Zeros_Esquerda(QString::number(Filial.trimmed().toInt()), 4) + QLatin1Char('_');
    return nome + Momento.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".PDF");
}

QString Transferir_Arquivo_Credito(
    const std::function<QString(const QString &Usuario, const QString &Senha, const QString &Host, int Porta)> &Transferir)
{
    Mostrar_Mensagem_Aguarde();
    // The destructor hides the wait window on every way out, including an exception from the query
    // or the transfer.
    struct Esconder {
        ~Esconder() { Esconder_Mensagem_Aguarde(); }
    } esconder;
    const Vetor_Dinamico_Padrao conta = Select_Generico_Linha_Geral(
        QStringLiteral("Select Arquivos_Credito_FTP_Usuario, Arquivos_Credito_FTP_Senha, Arquivos_Credito_FTP_Endereco,"
                       "        Arquivos_Credito_FTP_Porta  From CA_Parametro"));
    // The positions follow the column order of the select above: user, password, address, port.
    // Changing one means changing the other. A port that is not a number becomes 0.
    return Transferir(conta.value(0), conta.value(1), conta.value(2), conta.value(3).trimmed().toInt());
}

void Abrir_Arquivo_Anexo(const QString &Caminho_Download, const QString &Raiz, const QString &Nome_Armazenado)
{
    const QString Nome = Nome_Base_Anexo(Nome_Armazenado);
    if (Nome.isEmpty())
        return;
    const QString local = QDir(Caminho_Download).filePath(Nome);
    // An existing copy is opened without contacting the server, so a file replaced there under the
    // same name is not fetched again.
    if (!QFile::exists(local)) {
        const QString mensagem = Transferir_Arquivo_Credito([&](const QString &Usuario, const QString &Senha, const QString &Host, int Porta) {
            return Baixar_Arquivo_FTP(Usuario, Senha, Host, Raiz, Nome, Caminho_Download, Nome, Porta, true);
        });
        // An empty message means success. The wait window is already hidden here, because the
        // transfer routine has returned before the message is shown.
        if (!mensagem.trimmed().isEmpty()) {
            vx::information(mensagem);
            return;
        }
    }
    Abrir_pelo_Desktop(QUrl::fromLocalFile(local));
}

// The callbacks are still unset while this runs, so no type buttons are loaded here; the host sets
// them and then calls Carregar_Tipos_Anexos_Inseridos. The choice panel is a child of Janela, not
// of this box, so the host can place it where the hidden widgets were.
TAnexos_Analise_Credito::TAnexos_Analise_Credito(QWidget *Janela, QList<QWidget *> Ocultar)
    : QGroupBox(QStringLiteral("Anexos"), Janela), Ocultar_(std::move(Ocultar))
{
    setObjectName(QStringLiteral("grpAnexos"));
    auto *layout = new QVBoxLayout(this);
    btnGerenciar_Anexos = vx::named(new QPushButton(QStringLiteral("Gerenciar Anexos..."), this), QStringLiteral("btnGerenciar_Anexos"));
    vx::onClick(btnGerenciar_Anexos, [this] { btnGerenciar_AnexosClick(); });
    layout->addWidget(btnGerenciar_Anexos);
    pnlBotoes_Tipos = vx::named(new QWidget(this), QStringLiteral("pnlBotoes_Tipos"));
    new QVBoxLayout(pnlBotoes_Tipos);
    pnlBotoes_Tipos->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlBotoes_Tipos);
    layout->addStretch();

    pnlEscolha_Anexo = vx::named(new QGroupBox(QStringLiteral("Escolha o Anexo à ser Visualizado"), Janela), QStringLiteral("pnlEscolha_Anexo"));
    auto *painel = new QVBoxLayout(pnlEscolha_Anexo);
    lstAnexos_do_Tipo = vx::named(new QListWidget(pnlEscolha_Anexo), QStringLiteral("lstAnexos_do_Tipo"));
    lstAnexos_do_Tipo->setAccessibleName(QStringLiteral("Escolha o Anexo à ser Visualizado"));
    // Names are listed in text order. Those built by Nome_Arquivo_Anexo for the same type and
    // branch therefore appear from oldest to newest.
    lstAnexos_do_Tipo->setSortingEnabled(true);
    QObject::connect(lstAnexos_do_Tipo, &QListWidget::itemDoubleClicked, lstAnexos_do_Tipo,
                     [this] { vx::guarded([this] { btnVisualizar_AnexoClick(); }); });
    painel->addWidget(lstAnexos_do_Tipo);
    auto *botoes = new QHBoxLayout;
    btnVisualizar_Anexo = vx::named(new QPushButton(QStringLiteral("Visualizar"), pnlEscolha_Anexo), QStringLiteral("btnVisualizar_Anexo"));
    btnSair_Anexo = vx::named(new QPushButton(QStringLiteral("Sair"), pnlEscolha_Anexo), QStringLiteral("btnSair_Anexo"));
    vx::onClick(btnVisualizar_Anexo, [this] { btnVisualizar_AnexoClick(); });
    vx::onClick(btnSair_Anexo, [this] { btnSair_AnexoClick(); });
    botoes->addWidget(btnVisualizar_Anexo);
    botoes->addWidget(btnSair_Anexo);
    botoes->addStretch();
    painel->addLayout(botoes);
    pnlEscolha_Anexo->hide();
}

QString TAnexos_Analise_Credito::Raiz() const
{
    return Raiz_CNPJ_Anexos(ID_Terceiro ? ID_Terceiro() : 0);
}

void TAnexos_Analise_Credito::Carregar_Tipos_Anexos_Inseridos()
{
    // The old buttons go before the analysis is checked, so moving to an unsaved one leaves none
    // behind. They are deleted at once, not later, so this method must not be called from a type
    // button's own click.
    for (QPushButton *b : std::as_const(Botoes_Tipos_))
        delete b;
    Botoes_Tipos_.clear();
    const int analise = ID_Terceiro_Credito ? ID_Terceiro_Credito() : 0;
    if (analise <= 0)
        return;
    vx::ClientDataSet tipos;
    // Types are told apart by description, the same key Mostrar_Anexos_do_Tipo searches by. With
    // the visibility condition included, a type whose files are all hidden from the user gets no
    // button.
    Abrir_Tabela(tipos, QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Credito_Anexo"),
                 QStringLiteral("Select Distinct B.Descricao_Tipo_Anexo_Credito  From PG_Terceiro_Credito_Anexo A, PG_Tipo_Anexo_Credito B"
                                "  Where B.ID_Tipo_Anexo_Credito = A.ID_Tipo_Anexo_Credito    and A.ID_Terceiro_Credito = ")
                     + vx::sqlNumber(analise) + Filtro_Visibilidade_Anexos(QStringLiteral("A"))
                     + QStringLiteral("  Order by B.Descricao_Tipo_Anexo_Credito"));
    int n = 0;
    for (tipos.first(); !tipos.eof(); tipos.next()) {
        const QString descricao = tipos.fieldByName(QStringLiteral("Descricao_Tipo_Anexo_Credito"))->asString();
        auto *botao = vx::named(new QPushButton(descricao, pnlBotoes_Tipos), QStringLiteral("btnTipo_Anexo_%1").arg(++n));
        // The description is captured by value because the dataset ends with this method. Browsing
        // is checked at the click, not when the button is made, and an unset callback counts as
        // browsing.
        vx::onClick(botao, [this, descricao] {
            if (!Navegando || Navegando())
                Mostrar_Anexos_do_Tipo(descricao);
        });
        pnlBotoes_Tipos->layout()->addWidget(botao);
        // Qt leaves a child added to an already visible parent hidden until it is shown
        // explicitly.
        botao->show();
        Botoes_Tipos_ << botao;
    }
}

void TAnexos_Analise_Credito::Mostrar_Anexos_do_Tipo(const QString &Descricao_Tipo)
{
    const int analise = ID_Terceiro_Credito ? ID_Terceiro_Credito() : 0;
    vx::ClientDataSet arquivos;
    Abrir_Tabela(arquivos, QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Credito_Anexo"),
                 QStringLiteral("Select A.Nome_do_Arquivo_Anexo  From PG_Terceiro_Credito_Anexo A, PG_Tipo_Anexo_Credito B"
                                "  Where B.ID_Tipo_Anexo_Credito = A.ID_Tipo_Anexo_Credito    and A.ID_Terceiro_Credito = ")
                     + vx::sqlNumber(analise) + QStringLiteral("    and B.Descricao_Tipo_Anexo_Credito = ") + vx::sqlText(Descricao_Tipo)
                     + Filtro_Visibilidade_Anexos(QStringLiteral("A")));
    QStringList nomes;
    for (arquivos.first(); !arquivos.eof(); arquivos.next())
        nomes << arquivos.fieldByName(QStringLiteral("Nome_do_Arquivo_Anexo"))->asString();
    // The rows are read again at the click, so files removed since the buttons were built can
    // leave nothing to open.
    if (nomes.isEmpty())
        return;
    const QString raiz = Raiz();
    if (nomes.size() == 1) {
        Abrir_Arquivo_Anexo(Caminho_Download_Anexos(raiz), raiz, nomes.first());
        return;
    }
    lstAnexos_do_Tipo->clear();
    lstAnexos_do_Tipo->addItems(nomes);
    // The host's widgets are hidden to make room for the panel and stay hidden until
    // btnSair_AnexoClick shows them again.
    for (QWidget *w : std::as_const(Ocultar_))
        w->hide();
    pnlEscolha_Anexo->show();
}

void TAnexos_Analise_Credito::btnGerenciar_AnexosClick()
{
    const int analise = ID_Terceiro_Credito ? ID_Terceiro_Credito() : 0;
    if (analise <= 0 || (Navegando && !Navegando()))
        return;
    {
        // The inner block destroys the attachments window before the buttons are rebuilt.
        TfrmPG_Terceiro_Credito_Anexo janela(window());
        janela.ID_Terceiro = ID_Terceiro ? ID_Terceiro() : 0;
        janela.ID_Terceiro_Credito = analise;
        vx::showModal(janela);
    }
    // Rebuilt however the window was closed, since files may have been added or removed in it.
    Carregar_Tipos_Anexos_Inseridos();
}

void TAnexos_Analise_Credito::btnVisualizar_AnexoClick()
{
    QListWidgetItem *item = lstAnexos_do_Tipo->currentItem();
    // In a Qt list the current item can be deselected and still be current, so both are checked.
    if (!item || !item->isSelected()) {
        vx::information(QStringLiteral("Primeiro selecione o arquivo que deseja visualizar!"));
        return;
    }
    const QString raiz = Raiz();
    // The panel stays open afterwards, so several files can be viewed in turn.
    Abrir_Arquivo_Anexo(Caminho_Download_Anexos(raiz), raiz, item->text());
}

void TAnexos_Analise_Credito::btnSair_AnexoClick()
{
    pnlEscolha_Anexo->hide();
    for (QWidget *w : std::as_const(Ocultar_))
        w->show();
}
