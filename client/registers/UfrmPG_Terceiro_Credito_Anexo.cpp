/*
 * Manages the PDF files attached to one credit analysis: shows which attachment types are present,
 * lists the files with the users who added them, and adds, deletes or opens a file. The
 * constructor only builds controls; the first show takes both IDs and runs the queries. Adding
 * validates locally, asks the server whether the analysis may still be changed, uploads the file
 * by FTP and only then registers it with an XML command. Deleting uses the same permission check
 * and the same command with another flag. The boxes and lists are then rebuilt from the database
 * rather than adjusted in place.
 */
#include "client/registers/UfrmPG_Terceiro_Credito_Anexo.h"

#include "client/registers/Anexos_Analise_Credito.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/FTP.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>

namespace {

// Second value kept with each attachment type in the list. Qt::UserRole itself is already taken by
// the type's ID, so this role must stay different from it.
constexpr int kExigeFilial = Qt::UserRole + 1;

const QString kEdicaoNaoPermitida = QStringLiteral("Edição de Anexos não Permitida para o Status Atual!");

} // namespace

TDBCheckBox_Tipo_Anexo_Enviado::TDBCheckBox_Tipo_Anexo_Enviado(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    // The box only reports a state: mouse clicks pass through it and it never takes the focus, so
    // the user cannot toggle it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

TfrmPG_Terceiro_Credito_Anexo::TfrmPG_Terceiro_Credito_Anexo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Credito_Anexo"));
    setWindowTitle(QStringLiteral("Anexos da Análise de Crédito de Terceiros"));

    vx::FormBuilder form(this);
    grpTipos_Anexos_Enviados = form.add(QStringLiteral("grpTipos_Anexos_Enviados"), new QGroupBox(QStringLiteral("Tipos de Anexos Enviados")));
    grpTipos_Anexos_Enviados->setEnabled(false);

    auto arquivo = form.row();
    edtArquivo = arquivo.field<QLineEdit>(QStringLiteral("Arquivo"), QStringLiteral("edtArquivo"));
    btnProcurar_Arquivo = arquivo.button(QStringLiteral("btnProcurar_Arquivo"), QStringLiteral("..."), [this] {
        // The filter only guides the choice here. A path can also be typed by hand, so
        // btnAdicionarClick checks the name again. Cancelling gives an empty string, and the path
        // already in the box is kept.
        const QString escolhido = QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo"), QString(), QStringLiteral("PDF (*.pdf *.PDF)"));
        if (!escolhido.isEmpty())
            edtArquivo->setText(escolhido);
    });
    auto tipo = form.row();
    cbTipo_Anexo = tipo.field<QComboBox>(QStringLiteral("Tipo do Anexo"), QStringLiteral("cbTipo_Anexo"));
    // The activated signal is sent only for a choice by the user, so filling the list and
    // resetting it to no selection in showEvent do not run the handler.
    QObject::connect(cbTipo_Anexo, &QComboBox::activated, cbTipo_Anexo, [this] { vx::guarded([this] { cbTipo_AnexoChange(); }); });
    edtFilial = tipo.field<QLineEdit>(QStringLiteral("Filial"), QStringLiteral("edtFilial"));
    edtFilial->setMaxLength(4);
    // Accepts up to four digits, and also an empty text; whether a number is mandatory depends on
    // the type and is checked when adding. The box owns the validator.
    edtFilial->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edtFilial));
    // Stays closed until a type that asks for a branch is chosen.
    edtFilial->setEnabled(false);

    auto botoes = form.row();
    btnAdicionar = botoes.button(QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar"), [this] { btnAdicionarClick(); });
    btnExcluir = botoes.button(QStringLiteral("btnExcluir"), QStringLiteral("Excluir"), [this] { btnExcluirClick(); });
    btnVisualizar = botoes.button(QStringLiteral("btnVisualizar"), QStringLiteral("Visualizar"), [this] { btnVisualizarClick(); });
    botoes.stretch();

    auto listas = form.row();
    auto arquivos = listas.group(QStringLiteral("grpArquivos_Inseridos"), QStringLiteral("Arquivos Inseridos"));
    lstArquivos_Inseridos = arquivos.add(QStringLiteral("lstArquivos_Inseridos"), new QListWidget, QStringLiteral("Arquivos Inseridos"));
    auto responsaveis = listas.group(QStringLiteral("grpResponsaveis"), QStringLiteral("Responsável"));
    lstResponsaveis = responsaveis.add(QStringLiteral("lstResponsaveis"), new QListWidget, QStringLiteral("Responsável"));
    // The two lists move together: a row is one file and the user who added it.
    QObject::connect(lstArquivos_Inseridos, &QListWidget::currentRowChanged, lstResponsaveis, [this](int row) {
        // The comparison ends the exchange: setting the row makes the other list signal back, and
        // that list then finds the row already equal.
        if (lstResponsaveis->currentRow() != row)
            lstResponsaveis->setCurrentRow(row);
    });
    QObject::connect(lstResponsaveis, &QListWidget::currentRowChanged, lstArquivos_Inseridos, [this](int row) {
        if (lstArquivos_Inseridos->currentRow() != row)
            lstArquivos_Inseridos->setCurrentRow(row);
    });
    QObject::connect(lstArquivos_Inseridos, &QListWidget::itemDoubleClicked, lstArquivos_Inseridos,
                     [this] { vx::guarded([this] { btnVisualizarClick(); }); });

    auto sair = form.row();
    sair.stretch();
    btnSair = sair.button(QStringLiteral("btnSair"), QStringLiteral("Sair"), [this] { close(); });
}

// Worked out from ID_Terceiro on each call, so it must not be used before showEvent has taken that
// ID. The upload, the opening of files and the search for a free name all depend on the same
// value.
QString TfrmPG_Terceiro_Credito_Anexo::Raiz() const
{
    return Raiz_CNPJ_Anexos(ID_Terceiro);
}

void TfrmPG_Terceiro_Credito_Anexo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loads once only. Being shown again by the window system must not rebuild the type list and
    // lose the user's choice.
    if (event->spontaneous() || Aberto_)
        return;
    Aberto_ = true;
    // Both IDs come first: the download path is derived from ID_Terceiro, and the queries below
    // filter by ID_Terceiro_Credito.
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "ID_Terceiro_Credito", ID_Terceiro_Credito);
    Caminho_Download = Caminho_Download_Anexos(Raiz());
    Montar_Tipos_Anexos_Enviados();
    Carregar_Arquivos_Anexos();

    vx::ClientDataSet tipos;
    Abrir_Tabela(tipos, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Anexo_Credito"), QStringLiteral("Select * From PG_Tipo_Anexo_Credito"));
    cbTipo_Anexo->clear();
    for (tipos.first(); !tipos.eof(); tipos.next()) {
        // The third argument is stored under Qt::UserRole, which is where currentData and findData
        // look by default.
        cbTipo_Anexo->addItem(tipos.fieldByName(QStringLiteral("Descricao_Tipo_Anexo_Credito"))->asString(),
                              int(tipos.fieldByName(QStringLiteral("ID_Tipo_Anexo_Credito"))->asInteger()));
        // Stores true only for "S" after trimming, so a padded column value still matches and a
        // blank means that no branch is required.
        cbTipo_Anexo->setItemData(cbTipo_Anexo->count() - 1,
                                  tipos.fieldByName(QStringLiteral("Exigir_Filial_do_CNPJ"))->asString().trimmed() == QLatin1String("S"), kExigeFilial);
    }
    // Nothing is chosen at first, so the user has to pick a type; otherwise the first one could be
    // used by accident.
    cbTipo_Anexo->setCurrentIndex(-1);
}

void TfrmPG_Terceiro_Credito_Anexo::Montar_Tipos_Anexos_Enviados()
{
    // The boxes of the previous call are deleted before new ones are made, since this runs again
    // after each change. The list is cleared at once, so no deleted pointer remains in it.
    qDeleteAll(Tipos_Anexos_Enviados);
    Tipos_Anexos_Enviados.clear();

    // Visible files of the analysis, counted by type.
    vx::ClientDataSet contagem;
    // The visibility filter is joined directly to the condition, so any text it returns has to
    // start with its own "and". Carregar_Arquivos_Anexos applies the same filter, which keeps the
    // ticks and the file list in agreement.
    Abrir_Tabela(contagem, QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Credito_Anexo"),
                 QStringLiteral("Select A.ID_Tipo_Anexo_Credito, Count(*) as Quantidade  From PG_Terceiro_Credito_Anexo A"
                                "  Where A.ID_Terceiro_Credito = ")
                     + vx::sqlNumber(ID_Terceiro_Credito) + Filtro_Visibilidade_Anexos(QStringLiteral("A"))
                     + QStringLiteral("  Group by A.ID_Tipo_Anexo_Credito"));
    QSet<int> presentes;
    for (contagem.first(); !contagem.eof(); contagem.next())
        if (contagem.fieldByName(QStringLiteral("Quantidade"))->asInteger() > 0)
            presentes.insert(int(contagem.fieldByName(QStringLiteral("ID_Tipo_Anexo_Credito"))->asInteger()));

    vx::ClientDataSet tipos;
    Abrir_Tabela(tipos, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Anexo_Credito"), QStringLiteral("Select * From PG_Tipo_Anexo_Credito"));
    int i = 0;
    // One box is made for each type in the table, with or without files; presentes only decides
    // the tick.
    for (tipos.first(); !tipos.eof(); tipos.next(), ++i) {
        auto *caixa = new TDBCheckBox_Tipo_Anexo_Enviado(tipos.fieldByName(QStringLiteral("Descricao_Tipo_Anexo_Credito"))->asString(),
                                                         grpTipos_Anexos_Enviados);
        caixa->setObjectName(QStringLiteral("chkTipo_Anexo_Enviado_%1").arg(i + 1));
        caixa->ID_Tipo_Anexo_Credito = int(tipos.fieldByName(QStringLiteral("ID_Tipo_Anexo_Credito"))->asInteger());
        caixa->setChecked(presentes.contains(caixa->ID_Tipo_Anexo_Credito));
        // Needed because a child added to a window that is already visible stays hidden until it
        // is shown.
        caixa->show();
        Tipos_Anexos_Enviados << caixa;
    }
    // Four columns, each as wide as its widest caption.
    int largura = 138;
    // The starting values are minimum sizes. The loop raises them to the largest box, and all
    // columns and rows then share that one size.
    int altura = 15;
    for (QCheckBox *caixa : Tipos_Anexos_Enviados) {
        largura = std::max(largura, caixa->sizeHint().width());
        altura = std::max(altura, caixa->sizeHint().height());
    }
    // Places the boxes row by row, with k % 4 as the column and k / 4 as the row. At the minimum
    // size the sixth box (k = 5) is in column 1 and row 1, at x = 7 + 140 = 147 and y = 15 + 15 =
    // 30.
    for (int k = 0; k < Tipos_Anexos_Enviados.size(); ++k)
        Tipos_Anexos_Enviados[k]->setGeometry(7 + (largura + 2) * (k % 4), 15 + altura * (k / 4), largura, altura);
    // Rounds up to full rows: 8 types give 11 / 4 = 2 and 9 types give 12 / 4 = 3. The boxes are
    // placed by hand without a layout, so the group has to be told its size; at the minimum box
    // size 9 types need 567 by 68.
    const int linhas = (i + 3) / 4;
    grpTipos_Anexos_Enviados->setMinimumSize(7 + (largura + 2) * 4, 15 + altura * linhas + 8);
}

void TfrmPG_Terceiro_Credito_Anexo::Carregar_Arquivos_Anexos()
{
    // Both lists are cleared and refilled together, because a file and its user are matched by row
    // number alone.
    lstArquivos_Inseridos->clear();
    lstResponsaveis->clear();
    vx::ClientDataSet arquivos;
    Abrir_Tabela(arquivos, QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Credito_Anexo"),
                 QStringLiteral("Select A.Nome_do_Arquivo_Anexo, A.ID_Tipo_Anexo_Credito, ISNULL(A.ID_Resp_Inclusao_Anexo, 0) as ID_Resp_Inclusao_Anexo"
                                "  From PG_Terceiro_Credito_Anexo A  Where A.ID_Terceiro_Credito = ")
                     + vx::sqlNumber(ID_Terceiro_Credito) + Filtro_Visibilidade_Anexos(QStringLiteral("A")) + QStringLiteral("  Order by A.ID_Anexo"));
    for (arquivos.first(); !arquivos.eof(); arquivos.next()) {
        auto *item = new QListWidgetItem(arquivos.fieldByName(QStringLiteral("Nome_do_Arquivo_Anexo"))->asString(), lstArquivos_Inseridos);
        // The type goes with the file name so that btnExcluirClick can identify the row on the
        // server.
        item->setData(Qt::UserRole, int(arquivos.fieldByName(QStringLiteral("ID_Tipo_Anexo_Credito"))->asInteger()));
        const int responsavel = int(arquivos.fieldByName(QStringLiteral("ID_Resp_Inclusao_Anexo"))->asInteger());
        // A line is added even when the user is unknown, read as 0 through the ISNULL. Skipping it
        // would shift the names that follow against their files.
        lstResponsaveis->addItem(responsavel == 0 ? QString() : Retornar_Descricao_Entidade(responsavel).trimmed());
    }
}

bool TfrmPG_Terceiro_Credito_Anexo::Tipo_Exige_Filial(int Tipo) const
{
    // An ID that is not in the list gives -1 and counts as not requiring a branch.
    const int i = cbTipo_Anexo->findData(Tipo);
    return i >= 0 && cbTipo_Anexo->itemData(i, kExigeFilial).toBool();
}

void TfrmPG_Terceiro_Credito_Anexo::cbTipo_AnexoChange()
{
    // Cleared at each choice, so a number typed for one type is not sent with another that does
    // not ask for it.
    edtFilial->clear();
    edtFilial->setEnabled(cbTipo_Anexo->currentIndex() >= 0 && Tipo_Exige_Filial(cbTipo_Anexo->currentData().toInt()));
}

// Has the server count the analysis only if this user may act on it in its present status: 1 for
// the user who included it, 3 for the one in ID_Resp_Aprov_Gerencia, 2 and 4 for holders of
// behaviours 165 and 166. Any other status gives 0 and false. It is asked before each change
// because the status can move on while the window is open.
bool TfrmPG_Terceiro_Credito_Anexo::Verificar_Edicao_Anexos_Permitida()
{
    const QString u = vx::sqlNumber(frmMain->Entidade_Atual);
    // The behaviour becomes a constant in the SQL: "1 = 1" leaves its branch open and "1 = 0"
    // closes it. A user with 165 but not 166 passes at status 2 and not through the branch for
    // status 4.
    const QString triagem = frmMain->Verificar_Comportamento_Entidade(165, false) ? QStringLiteral("1") : QStringLiteral("0");
    const QString analise = frmMain->Verificar_Comportamento_Entidade(166, false) ? QStringLiteral("1") : QStringLiteral("0");
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select Count(*) From PG_Terceiro_Credito A  Where A.ID_Terceiro_Credito = ") + vx::sqlNumber(ID_Terceiro_Credito)
               + QStringLiteral(" and ((A.ID_Resp_Inclusao = ") + u + QStringLiteral(" and A.ID_Status_Terceiro_Credito = 1)")
               + QStringLiteral(" or (A.ID_Resp_Aprov_Gerencia = ") + u + QStringLiteral(" and A.ID_Status_Terceiro_Credito = 3)")
               + QStringLiteral(" or (A.ID_Status_Terceiro_Credito = 2 and 1 = ") + triagem + QStringLiteral(")")
               + QStringLiteral(" or (A.ID_Status_Terceiro_Credito = 4 and 1 = ") + analise + QStringLiteral("))"))
               .toInt()
           > 0;
}

// Finds a file name not yet registered for any analysis with the same root, since uploads for that
// root are sent under the same value. The time is moved on one second per attempt: if the names
// for 10:15:30 and 10:15:31 are taken, the third pass tries 10:15:32. Nome_Arquivo_Anexo must give
// a different name for each second, or the loop would not end.
QString TfrmPG_Terceiro_Credito_Anexo::Nome_Livre(const QString &Descricao_Tipo, const QString &Filial)
{
    QDateTime momento = vx::now();
    for (;;) {
        const QString nome = Nome_Arquivo_Anexo(Descricao_Tipo, Filial, momento);
        const int registrados =
            Select_Generico_Valor_Geral(QStringLiteral("Select Count(*)  From PG_Terceiro_Credito_Anexo A, PG_Terceiro_Credito C"
                                                       "  Where C.ID_Terceiro_Credito = A.ID_Terceiro_Credito    and C.Raiz_do_CNPJ = ")
                                        + vx::sqlText(Raiz()) + QStringLiteral("    and A.Nome_do_Arquivo_Anexo = ") + vx::sqlText(nome))
                .toInt();
        if (registrados == 0)
            return nome;
        momento = momento.addSecs(1);
    }
}

void TfrmPG_Terceiro_Credito_Anexo::btnAdicionarClick()
{
    // A path copied from the file manager can arrive in quotes, which would make the file checks
    // below fail. All quotes are removed, not just the first.
    if (edtArquivo->text().startsWith(QLatin1Char('"')))
        edtArquivo->setText(edtArquivo->text().remove(QLatin1Char('"')));
    const QString arquivo = edtArquivo->text();
    if (arquivo.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Favor Informar no Nome do Arquivo \"PDF\"!"));
        return;
    }
    // Compares the last three characters without regard to case, so "ficha.pdf" and "ficha.PDF"
    // both pass. The content of the file is not examined here.
    if (arquivo.right(3).trimmed().toUpper() != QLatin1String("PDF")) {
        vx::information(QStringLiteral("Tipo de Arquivo Inválido, Favor Informar Arquivo do TIPO \"PDF\"!"));
        return;
    }
    // Also refuses a folder, which exists but is not a file.
    if (!QFileInfo(arquivo).isFile()) {
        vx::information(QStringLiteral("Arquivo Inexistente, Verifique!"));
        return;
    }
    if (cbTipo_Anexo->currentIndex() < 0 || cbTipo_Anexo->currentText().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Favor Informar o Tipo do Anexo!"));
        return;
    }
    const int tipo = cbTipo_Anexo->currentData().toInt();
    if (Tipo_Exige_Filial(tipo) && edtFilial->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Para este tipo de Anexo deve ser informado o número da filial!"));
        return;
    }
    // Asked after the local checks, so simple input mistakes cost no trip to the server, and
    // before the upload, so a refused user sends nothing.
    if (!Verificar_Edicao_Anexos_Permitida()) {
        vx::information(kEdicaoNaoPermitida);
        return;
    }

    const QString filial = edtFilial->text();
    // Fixed once before the upload, because the same name must go to both the FTP server and the
    // database row.
    const QString nome = Nome_Livre(cbTipo_Anexo->currentText(), filial);
    // Transferir_Arquivo_Credito supplies the connection data to the function given here, which
    // does the sending. A blank result means success; any other text is the message for the user.
    const QString mensagem = Transferir_Arquivo_Credito([&](const QString &Usuario, const QString &Senha, const QString &Host, int Porta) {
        return Enviar_Arquivo_FTP(Usuario, Senha, Host, arquivo, Raiz(), nome, Porta);
    });
    if (!mensagem.trimmed().isEmpty()) {
        vx::information(mensagem);
        return;
    }

    // The row is registered only after the upload succeeded, so a failed transfer leaves no entry
    // pointing to a file that was not sent.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_pg_terceiro_credito_anexo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro_credito"), QString::number(ID_Terceiro_Credito));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_anexo_credito"), QString::number(tipo));
    Adicionar_Elemento_XML(comando, QStringLiteral("nome_do_arquivo"), nome);
    Adicionar_Elemento_XML(comando, QStringLiteral("filial"), filial);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_inclusao_anexo"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), QStringLiteral("True"));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    // On refusal the file and branch boxes keep their contents, so the user can try again without
    // typing them anew.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // The chosen type is kept, which makes it quicker to add several files of the same kind.
    edtArquivo->clear();
    edtFilial->clear();
    Montar_Tipos_Anexos_Enviados();
    Carregar_Arquivos_Anexos();
}

void TfrmPG_Terceiro_Credito_Anexo::btnExcluirClick()
{
    QListWidgetItem *item = lstArquivos_Inseridos->currentItem();
    // A list item can be current without being selected, so both are required before something is
    // deleted.
    if (!item || !item->isSelected()) {
        vx::information(QStringLiteral("Primeiro selecione o arquivo que deseja excluir!"));
        return;
    }
    if (!Verificar_Edicao_Anexos_Permitida()) {
        vx::information(kEdicaoNaoPermitida);
        return;
    }
    // The row is named by the file's own type, whatever type the list shows.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("update_pg_terceiro_credito_anexo"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro_credito"), QString::number(ID_Terceiro_Credito));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_anexo_credito"), QString::number(item->data(Qt::UserRole).toInt()));
    Adicionar_Elemento_XML(comando, QStringLiteral("nome_do_arquivo"), item->text());
    // The command is the same one used for adding; this flag turns it into a removal. No FTP call
    // is made here, only the command is sent.
    Adicionar_Elemento_XML(comando, QStringLiteral("inserir"), QStringLiteral("False"));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    // Reloaded after a refusal too, since the list on screen may be out of date, for example when
    // someone else has already removed the file.
    Montar_Tipos_Anexos_Enviados();
    Carregar_Arquivos_Anexos();
}

void TfrmPG_Terceiro_Credito_Anexo::btnVisualizarClick()
{
    QListWidgetItem *item = lstArquivos_Inseridos->currentItem();
    if (!item || !item->isSelected()) {
        vx::information(QStringLiteral("Primeiro selecione o arquivo que deseja visualizar!"));
        return;
    }
    // Caminho_Download was set when the window was first shown; the file is identified by the root
    // and by the name in the list. Viewing needs no permission check, as nothing is changed.
    Abrir_Arquivo_Anexo(Caminho_Download, Raiz(), item->text());
}

// Registers the form under its class name, so that it can be opened by name with its two IDs
// passed as properties.
void registerWindows_UfrmPG_Terceiro_Credito_Anexo()
{
    vx::registerWindow<TfrmPG_Terceiro_Credito_Anexo>(QStringLiteral("TfrmPG_Terceiro_Credito_Anexo"));
}
