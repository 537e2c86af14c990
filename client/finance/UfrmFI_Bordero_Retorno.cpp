/*
 * Imports a bank return file and lets the user process, delete or print the pending return items
 * it produced. The chosen bank and layout kind lead to a layout, whose field positions go to
 * Ler_Retorno; the items read are sent to the server in one command, and the list is then read
 * again from the database. Processing and deletion also send commands built from the marked rows
 * and reload the list. Sentenca_SQL_Padrao, filled once at creation, is the select behind each
 * reload. The dataset cdsFI_Banco_Layout is shared by the layout search, the title check and the
 * deletion check, each replacing its rows.
 */
#include "client/finance/UfrmFI_Bordero_Retorno.h"

#include "client/finance/Leitura_Retorno.h"
#include "client/finance/Lista_de_Codigos.h"
#include "client/finance/Movimento_Financeiro.h"
#include "client/finance/UrptFI_Bordero_Retorno.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/files/RecordFile.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Ends in a space because the file's name is appended straight after it.
const QString kRETORNO_Erro_Leitura = QStringLiteral("Erro na Leitura do Arquivo ");

// A column absent from the select and a null value both come back as an empty string, so callers
// cannot tell them apart.
QString Texto(const vx::ClientDataSet &ds, const char *Campo)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(Campo));
    return f && !f->isNull() ? f->asString() : QString();
}

// Absent and null columns give 0, which the callers treat as "no value", as in the titulo <= 0
// test of the deletion check. The result is narrowed to int.
int Inteiro(const vx::ClientDataSet &ds, const char *Campo)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(Campo));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

// "Título 00000123/01": the title's number and instalment as the bank's identification holds them.
QString Titulo_do_Numero(const QString &Numero)
{
    // With "0000012301" the first eight characters give 00000123 and the next two 01. A shorter
    // text does not fail: "123" gives "Título 123/".
    return QStringLiteral("Título ") + Numero.mid(0, 8) + QStringLiteral("/") + Numero.mid(8, 2);
}

} // namespace

TfrmFI_Bordero_Retorno::TfrmFI_Bordero_Retorno(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Bordero_Retorno"));
    setWindowTitle(QStringLiteral("Retorno de Borderos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1000, 600);
    cdsFI_Banco.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Banco"));
    cdsFI_Especie_Banco_Layout.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Especie_Banco_Layout"));
    cdsFI_Banco_Layout.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Banco_Layout"));
    cdsFI_Retorno_Bordero.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Retorno_Bordero"));
    cdsFI_Retorno_Bordero.setColumnLabels({{"Numero_Titulo", "Título"},
                                           {"Razao_Social", "Razão Social"},
                                           {"Valor_do_Titulo", "Valor do Título"},
                                           {"Valor_Pago", "Valor Pago"},
                                           {"Valor_do_Desconto", "Valor Desconto"},
                                           {"Valor_do_Abatimento", "Valor do Abatimento"},
                                           {"Juros_Cobrado", "Juros Cobrado"},
                                           {"Mora_Pago", "Mora Diário Pago"},
                                           {"Valor_IOF", "Valor do IOF"},
                                           {"Outros_Creditos", "Outros Créditos"},
                                           {"Outras_Despesas", "Juros/Desconto Cobrado"},
                                           {"Data_de_Vencimento", "Data de Vencimento"},
                                           {"Data_de_Pagamento", "Data de Pagamento"},
                                           {"Data_de_Credito", "Data de Crédito"},
                                           {"Tarifa_de_Cobranca", "Tarifa de Cobrança"},
                                           {"Numero_do_Titulo", "Identificação do Título"},
                                           {"Numero_Bancario", "Número Bancário"},
                                           {"Agencia_Cobradora", "Agência Cobradora"},
                                           {"Banco_Cobrador", "Banco Cobrador"},
                                           {"Tipo_de_Especie", "Espécie"},
                                           {"ID_Instrucao_Bancaria", "Código Instrução"},
                                           {"Agencia_de_Credito", "Agência de Crédito"},
                                           {"Conta_de_Credito", "Conta de Crédito"},
                                           {"DigVerif_Conta_de_Credito", "Díg. Verificador"},
                                           {"Data_Gravacao", "Data Gravação"},
                                           {"Nome_Arquivo", "Nome do Arquivo"},
                                           {"Descr_Instrucao_Bancaria", "Descrição da Instrução Bancária"},
                                           {"Responsavel_Retorno", "Responsável Retorno"},
                                           {"Codigo_da_Ocorrencia", "Código da Ocorrência"}});
    // These columns are hidden from the grid but must stay in the select: processing reads
    // ID_Retorno_Bordero, and deletion also reads the status, the title and the account.
    cdsFI_Retorno_Bordero.setHiddenColumns({"ID_Titulo", "ID_Empresa_Conta", "ID_Conta", "ID_Status_Retorno_Bordero", "ID_Retorno_Bordero",
                                            "ID_Resp_Retorno", "ID_Empresa", "FI_Parcela_Titulo"});
    // Set on each opening, since the list is reopened with a new select after every action. The
    // null test lets a select without one of these columns pass.
    cdsFI_Retorno_Bordero.afterOpen = [](vx::ClientDataSet &ds) {
        for (const char *valor : {"Valor_do_Titulo", "Valor_Pago", "Valor_do_Desconto", "Valor_do_Abatimento", "Juros_Cobrado", "Mora_Pago", "Valor_IOF",
                                  "Outros_Creditos", "Outras_Despesas", "Tarifa_de_Cobranca"})
            if (vx::Field *f = ds.fieldByName(QString::fromLatin1(valor)))
                f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    // Moving through the rows refreshes the four labels under the grid, including the moves the
    // code makes with gotoBookmark while it walks the marked rows.
    cdsFI_Retorno_Bordero.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Linha_Atual(); };
    dsFI_Retorno_Bordero.setDataSet(&cdsFI_Retorno_Bordero);
    dsFI_Retorno_Bordero.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto filtro = form.row();
    dblkpFI_Banco = Lista_de_Codigos(filtro, QStringLiteral("Número do Banco"), QStringLiteral("dblkpFI_Banco"), cdsFI_Banco,
                                     QStringLiteral("Numero_Registro_Banco"), QStringLiteral("Numero_Registro_Banco"));
    dblkpFI_Especie_Banco_Layout =
        Lista_de_Codigos(filtro, QStringLiteral("Espécie de Layout Bancário"), QStringLiteral("dblkpFI_Especie_Banco_Layout"), cdsFI_Especie_Banco_Layout,
                         QStringLiteral("ID_Especie_Banco_Layout"), QStringLiteral("Descr_Especie_Banco_Layout"));
    // The kind is copied to Especie_Banco_Layout on each change, while the bank is read from its
    // lookup only when a layout is searched for.
    dblkpFI_Especie_Banco_Layout->onChange = [this] { dblkpFI_Especie_Banco_LayoutChange(); };
    auto arquivo = form.row();
    edtArquivo_Retorno = Somente_Leitura(arquivo.field(QStringLiteral("Arquivo de Retorno"), QStringLiteral("edtArquivo_Retorno"), new QLineEdit));
    edtArquivo_Retorno->setMinimumWidth(480);
    arquivo.button(QStringLiteral("btn_Selecionar_Retorno"), QStringLiteral("..."), [this] { btn_Selecionar_RetornoClick(); });
    dbgFI_Retorno_Bordero = form.add(QStringLiteral("dbgFI_Retorno_Bordero"), new vx::DBGrid(&dsFI_Retorno_Bordero), QStringLiteral("Itens do Retorno"));
    dbgFI_Retorno_Bordero->setReadOnly(true);
    // Several rows can be marked, and the processing and deletion commands take one item for each
    // marked row.
    dbgFI_Retorno_Bordero->setMultiSelect(true);
    auto painel = form.row();
    lblTitulo = painel.field(QStringLiteral("Título:"), QStringLiteral("lblTitulo"), new QLabel);
    lblOcorrencia = painel.field(QStringLiteral("Ocorrência:"), QStringLiteral("lblOcorrencia"), new QLabel);
    lblTerceiro = painel.field(QStringLiteral("Terceiro:"), QStringLiteral("lblTerceiro"), new QLabel);
    lblInstrucao = painel.field(QStringLiteral("Instrução:"), QStringLiteral("lblInstrucao"), new QLabel);
    auto botoes = form.row();
    btn_Processar = botoes.button(QStringLiteral("btn_Processar"), QStringLiteral("&Processar Retorno"), [this] { btn_ProcessarClick(); });
    btn_Excluir = botoes.button(QStringLiteral("btn_Excluir"), QStringLiteral("&Excluir"), [this] { btn_ExcluirClick(); });
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
    botoes.button(QStringLiteral("btnSair"), QStringLiteral("&Sair"), [this] { reject(); });
    // Must stay last: loading the list enables btn_Processar and writes the labels, so these
    // controls have to exist by then.
    vx::guarded([this] { FormCreate(); });
}

void TfrmFI_Bordero_Retorno::FormCreate()
{
    Reabrir_Tabela(cdsFI_Banco, QStringLiteral("Select Numero_Registro_Banco, Nome_Fantasia_Banco From FI_Banco Order By Numero_Registro_Banco"));
    // Display only: bank 1 appears as 001, while the lookup's key remains the number.
    if (vx::Field *f = cdsFI_Banco.fieldByName(QStringLiteral("Numero_Registro_Banco")))
        f->setDisplayFormat(QStringLiteral("000"));
    Reabrir_Tabela(cdsFI_Especie_Banco_Layout,
                   QStringLiteral("Select ID_Especie_Banco_Layout, Descr_Especie_Banco_Layout From FI_Especie_Banco_Layout Order By ID_Especie_Banco_Layout"));
    // The order matters. Sentenca_SQL_Padrao is still empty here, so the function returns the full
    // select with the user, status and order conditions; once it is filled, later calls return the
    // bare select. The first reload below needs this text.
    Sentenca_SQL_Padrao = Montar_Sentenca_SQL_Retornos();
    Atualizar_Lista_de_Retornos();
}

void TfrmFI_Bordero_Retorno::dblkpFI_Especie_Banco_LayoutChange()
{
    Especie_Banco_Layout = Inteiro_do_Lookup(dblkpFI_Especie_Banco_Layout);
}

// Finds the return layout for the chosen bank and the current Especie_Banco_Layout, leaving its
// number and folder in the fields. ID_Banco_Layout = 0 is the sign of failure that both callers
// test.
void TfrmFI_Bordero_Retorno::Busca_Layout_Banco_Selecionado()
{
    // Cleared before anything else, so that an early return cannot leave the layout or folder of a
    // former search in place.
    ID_Banco_Layout = 0;
    Diretorio_Leitura_Gravacao.clear();
    const int banco = Inteiro_do_Lookup(dblkpFI_Banco);
    // Padded to three digits: bank 1 gives "001", and no bank chosen gives "000".
    Numero_do_Banco_Selecionado = QStringLiteral("%1").arg(banco, 3, 10, QLatin1Char('0'));
    if (banco <= 0 || Especie_Banco_Layout <= 0)
        return;
    Reabrir_Tabela(cdsFI_Banco_Layout, QStringLiteral("Select ID_Banco_Layout, Numero_Registro_Banco, Diretorio_Leitura_Gravacao From FI_Banco_Layout"
                                                      " Where Remessa_ou_Retorno = 'RET' and Numero_Registro_Banco = %1 and ID_Especie_Banco_Layout = %2"
                                                      " Order By ID_Banco_Layout")
                                           .arg(vx::sqlNumber(banco), vx::sqlNumber(Especie_Banco_Layout)));
    if (cdsFI_Banco_Layout.isEmpty())
        return;
    // When several layouts match, the first row is taken, which the select's order makes the one
    // with the lowest ID_Banco_Layout.
    ID_Banco_Layout = Inteiro(cdsFI_Banco_Layout, "ID_Banco_Layout");
    Diretorio_Leitura_Gravacao = Texto(cdsFI_Banco_Layout, "Diretorio_Leitura_Gravacao").trimmed();
}

void TfrmFI_Bordero_Retorno::btn_Selecionar_RetornoClick()
{
    // Searched again on each click, so the dialog opens in the folder of the bank and kind chosen
    // now, and no file is asked for without a layout to read it.
    Busca_Layout_Banco_Selecionado();
    if (ID_Banco_Layout == 0) {
        vx::information(QStringLiteral("Não existe Layout pré-cadastrado!!!"));
        return;
    }
    QFileDialog dialogo(this, QStringLiteral("Arquivos de Retorno"), QDir::fromNativeSeparators(Diretorio_Leitura_Gravacao),
                        QStringLiteral("Arquivos de Retorno (*.RET *.ret)"));
    dialogo.setObjectName(QStringLiteral("dlgArquivo_Retorno"));
    dialogo.setDefaultSuffix(QStringLiteral("RET"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (vx::showModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    Arquivo_Retorno = dialogo.selectedFiles().first();
    edtArquivo_Retorno->setText(QDir::toNativeSeparators(Arquivo_Retorno));
    // The list is reloaded after the import whether the file was accepted, refused or failed,
    // because the import shows its own messages and returns normally.
    Importar_Arquivo_de_Retorno();
    Atualizar_Lista_de_Retornos();
}

void TfrmFI_Bordero_Retorno::Importar_Arquivo_de_Retorno()
{
    // Loads the layout of a given kind for the chosen bank, with its field positions. It is called
    // at once for the chosen kind and is also handed to the reader, which can ask for another kind
    // through Buscar_Layout.
    const auto Layout_de = [this](int Especie) {
        TLayout_Retorno layout;
        const int anterior = Especie_Banco_Layout;
        // Busca_Layout_Banco_Selecionado takes the kind from this field, not from an argument, so
        // it is switched first. If no layout is found the former kind is put back and an unfilled
        // layout returned; if one is found the new kind stays.
        Especie_Banco_Layout = Especie;
        Busca_Layout_Banco_Selecionado();
        if (ID_Banco_Layout == 0) {
            Especie_Banco_Layout = anterior;
            return layout;
        }
        layout.ID_Banco_Layout = ID_Banco_Layout;
        layout.Especie = Especie;
        // Reuses the dataset that held the layout's header, which is possible because
        // ID_Banco_Layout and the folder were already copied to fields.
        Reabrir_Tabela(cdsFI_Banco_Layout, QStringLiteral("Select ID_Tipo_Layout, ID_Layout_Conteudo, Posicao_Inicial, Posicao_Final, Texto_Fixo"
                                                          " From FI_Banco_Layout_Item Where ID_Banco_Layout = %1"
                                                          " Order By ID_Tipo_Layout, ID_Layout_Conteudo, Posicao_Inicial")
                                               .arg(vx::sqlNumber(ID_Banco_Layout)));
        for (cdsFI_Banco_Layout.first(); !cdsFI_Banco_Layout.eof(); cdsFI_Banco_Layout.next())
            layout.Itens.push_back({Inteiro(cdsFI_Banco_Layout, "ID_Tipo_Layout"), Inteiro(cdsFI_Banco_Layout, "ID_Layout_Conteudo"),
                                    Inteiro(cdsFI_Banco_Layout, "Posicao_Inicial"), Inteiro(cdsFI_Banco_Layout, "Posicao_Final"),
                                    Texto(cdsFI_Banco_Layout, "Texto_Fixo")});
        return layout;
    };
    // A standard exception from reading the file, from its interpretation, from a query or from
    // the command ends the import here, in one message naming the file.
    try {
        TParametros_Retorno p;
        p.Arquivo = Arquivo_Retorno;
        p.Nome_Exibido = edtArquivo_Retorno->text();
        // The reader gets the bank as three-digit text, so 33 goes as "033".
        p.Banco_Selecionado = QStringLiteral("%1").arg(Inteiro_do_Lookup(dblkpFI_Banco), 3, 10, QLatin1Char('0'));
        p.Usuario = frmMain->Entidade_Atual;
        p.Layout = Layout_de(Especie_Banco_Layout);
        p.Buscar_Layout = Layout_de;
        // Tells the reader whether a title already has a return item in status 1, the same status
        // the list shows, counting only titles of species 5. Its query replaces the layout rows in
        // the shared dataset, which by then have been copied to layout.Itens.
        p.Titulo_Pendente = [this](qint64 Titulo) {
            Reabrir_Tabela(cdsFI_Banco_Layout, QStringLiteral("Select R.ID_Retorno_Bordero From FI_Retorno_Bordero R"
                                                              " Inner Join FI_Titulo T On T.ID_Titulo = R.ID_Titulo"
                                                              " Where R.ID_Titulo = %1 and R.ID_Status_Retorno_Bordero = 1 and T.ID_Especie_Titulo = 5")
                                                   .arg(vx::sqlNumber(Titulo)));
            return !cdsFI_Banco_Layout.isEmpty();
        };
        const TLeitura_Retorno leitura = Ler_Retorno(vx::RecordFile::read(Arquivo_Retorno).lines(), p);
        // Takes the kind the reading ended with, even for a refused file, overriding whatever
        // Layout_de left in the field.
        Especie_Banco_Layout = leitura.Especie;
        if (!leitura.Recusa.isEmpty()) {
            vx::information(leitura.Recusa);
            return;
        }
        QDomDocument comando;
        Criar_Raiz_XML(comando, QStringLiteral("inserir_fi_bordero_retorno"));
        // Each pair of an item becomes one child element named after the pair's first part. The
        // value goes in as a text node, so characters such as & and < are escaped when the
        // document is written, and blanks at its ends are dropped: " 150 " is sent as "150".
        for (const TItem_Retorno &item : leitura.Itens) {
            QDomElement no = comando.createElement(QStringLiteral("item"));
            for (const auto &[nome, valor] : item) {
                QDomElement elemento = comando.createElement(nome);
                elemento.appendChild(comando.createTextNode(valor.trimmed()));
                no.appendChild(elemento);
            }
            comando.documentElement().appendChild(no);
        }
        // The reply is not read: the reloaded list shows what the server stored.
        Executar_Comando(Enviar_Comando_SFI, comando);
    } catch (const std::exception &e) {
        vx::error(kRETORNO_Erro_Leitura + edtArquivo_Retorno->text() + QStringLiteral("\r") + QString::fromUtf8(e.what()));
    }
}

void TfrmFI_Bordero_Retorno::btn_ProcessarClick()
{
    if (!vx::confirm(QStringLiteral("Deseja Efetuar o Processamento ?")))
        return;
    Processar_Itens_Bordero();
    // Needed even though the processing may reload the list itself: it does so only when the reply
    // names processed items.
    Atualizar_Lista_de_Retornos();
}

// Sends the marked rows to be processed, then reports from the reply: a printed report of those
// that went through, and a message about those that did not. Both can come from one run.
void TfrmFI_Bordero_Retorno::Processar_Itens_Bordero()
{
    // An empty list is settled without asking the grid for its marks. With no mark the command is
    // refused; the current row does not stand in for a selection, as it does in deletion.
    const std::vector<vx::Bookmark> marcados = cdsFI_Retorno_Bordero.isEmpty() ? std::vector<vx::Bookmark>() : dbgFI_Retorno_Bordero->selectedBookmarks();
    if (marcados.empty()) {
        vx::information(QStringLiteral("Devem ser selecionados os itens do retorno que devem ser processados!"));
        return;
    }
    QString texto = QStringLiteral("<processar_fi_bordero_retorno>") + Elemento_Comando("id_resp_processamento_do_retorno", frmMain->Entidade_Atual);
    for (const vx::Bookmark marca : marcados) {
        // The item's number is read from the dataset's current row, so the cursor has to move to
        // each mark first. The last marked row stays current until the list is reloaded.
        cdsFI_Retorno_Bordero.gotoBookmark(marca);
        texto += QStringLiteral("<item>") + Elemento_Comando("id_retorno_bordero", Inteiro(cdsFI_Retorno_Bordero, "ID_Retorno_Bordero"))
                 + QStringLiteral("</item>");
    }
    texto += QStringLiteral("</processar_fi_bordero_retorno>");
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFI, texto);
    // A blank reply carries neither processed items nor a message, so nothing is reported.
    if (resposta.Texto.trimmed().isEmpty())
        return;
    const QDomElement raiz = resposta.Xml.documentElement();
    const QString processados = raiz.firstChildElement(QStringLiteral("id_dos_retornos_de_bordero_processados")).text().trimmed();
    const QString mensagem = raiz.firstChildElement(QStringLiteral("mensagem_titulos_nao_processados")).text().trimmed();
    if (!processados.isEmpty()) {
        // The reply's list is split at the commas, and each part is turned into a number and
        // written back: "15,16" becomes "15, 16" inside the In condition. A part that is not a
        // number becomes 0.
        QStringList ids;
        for (const QString &id : processados.split(QLatin1Char(',')))
            ids << vx::sqlNumber(id.trimmed().toLongLong());
        // Relies on Sentenca_SQL_Padrao being filled already, so that the function returns the
        // select without its own Where and this one can follow. The rows are chosen by number with
        // no status condition, so they still come when processing has changed their status.
        Reabrir_Tabela(cdsFI_Retorno_Bordero, Montar_Sentenca_SQL_Retornos() + QStringLiteral(" Where A.ID_Resp_Retorno = %1 and A.ID_Retorno_Bordero In (%2)")
                                                                                  .arg(vx::sqlNumber(frmMain->Entidade_Atual), ids.join(QStringLiteral(", ")))
                                                  + QStringLiteral(" Order By A.Codigo_da_Ocorrencia, A.ID_Instrucao_Bancaria"));
        // The report clones the rows now in the list's dataset, so it must run before the reload
        // below puts the pending items back.
        if (!cdsFI_Retorno_Bordero.isEmpty())
            Visualizar_Relatorio(QStringLiteral("Retorno Automático - Títulos Processados"));
        Atualizar_Lista_de_Retornos();
    }
    // Shown after the report and the reload, so the user reads about the unprocessed titles with
    // the pending list on screen again.
    if (!mensagem.isEmpty())
        vx::information(mensagem);
}

void TfrmFI_Bordero_Retorno::btn_ExcluirClick()
{
    if (cdsFI_Retorno_Bordero.isEmpty())
        return;
    // Status 1 is the one the list's select keeps. It is tested on the current row, before the
    // question is asked.
    if (Inteiro(cdsFI_Retorno_Bordero, "ID_Status_Retorno_Bordero") != 1) {
        vx::information(QStringLiteral("Borderô em status que impede sua exclusão"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Deseja realmente excluir os itens selecionados?")))
        return;
    std::vector<vx::Bookmark> marcados = dbgFI_Retorno_Bordero->selectedBookmarks();
    // With nothing marked, the current row is the one to delete.
    if (marcados.empty())
        marcados.push_back(cdsFI_Retorno_Bordero.bookmark());
    QString itens;
    for (const vx::Bookmark marca : marcados) {
        cdsFI_Retorno_Bordero.gotoBookmark(marca);
        // Each row is judged separately: a refused one gets its own message and is left out, and
        // the others go together in a single command. With three rows marked and one refused, two
        // items are sent.
        if (Verificar_Exclusao_Permitida())
            itens += QStringLiteral("<item>") + Elemento_Comando("id_retorno_bordero", Inteiro(cdsFI_Retorno_Bordero, "ID_Retorno_Bordero"))
                     + QStringLiteral("</item>");
        else
            vx::information(Titulo_do_Numero(Texto(cdsFI_Retorno_Bordero, "Numero_do_Titulo"))
                            + QStringLiteral(" só pode ser Excluído se estiver em Carteira ou tiver sido Remetido para outro Banco!"));
    }
    // When every row was refused no command goes out, yet the list is still reloaded.
    if (!itens.isEmpty())
        Executar_Comando(Enviar_Comando_SFI, QStringLiteral("<excluir_fi_bordero_retorno>") + itens + QStringLiteral("</excluir_fi_bordero_retorno>"));
    Atualizar_Lista_de_Retornos();
}

void TfrmFI_Bordero_Retorno::btnImprimirClick()
{
    if (!cdsFI_Retorno_Bordero.isEmpty())
        Visualizar_Relatorio(QStringLiteral("Retorno Automático - Títulos não Processados"));
}

// Returns the window to the user's pending items, with the processing button open only when there
// are some. The labels are rewritten explicitly, so an empty list clears them without depending on
// a scroll event.
void TfrmFI_Bordero_Retorno::Atualizar_Lista_de_Retornos()
{
    Reabrir_Tabela(cdsFI_Retorno_Bordero, Sentenca_SQL_Padrao);
    btn_Processar->setEnabled(!cdsFI_Retorno_Bordero.isEmpty());
    Mostrar_Linha_Atual();
}

// ---- Private routines

// The base select of the user's return items, without the status condition and the order.
QString TfrmFI_Bordero_Retorno::Montar_Sentenca_SQL_Retornos() const
{
    // The first column builds the readable number from the first ten characters of
    // Numero_do_Titulo. Numero_Bancario falls back to Autenticacao_Eletronica_CPagar when null or
    // blank. The left joins keep an item in the list even when its title, third party, instruction
    // or responsible entity is not found.
    const QString base = QStringLiteral(
        "Select SubString(A.Numero_do_Titulo, 1, 8) + '/' + SubString(A.Numero_do_Titulo, 9, 2) as Numero_Titulo, T.Razao_Social, A.Valor_do_Titulo,"
        " A.Valor_Pago, A.Valor_do_Desconto, A.Valor_do_Abatimento, A.Juros_Cobrado, A.Mora_Pago, A.Valor_IOF, A.Outros_Creditos, A.Outras_Despesas,"
        " A.Data_de_Vencimento, A.Data_de_Pagamento, A.Data_de_Credito, A.Tarifa_de_Cobranca, A.Numero_do_Titulo,"
        " Case When A.Numero_Bancario Is Not Null and A.Numero_Bancario <> '' Then A.Numero_Bancario Else A.Autenticacao_Eletronica_CPagar End"
        " as Numero_Bancario, A.Agencia_Cobradora, A.Banco_Cobrador, A.Tipo_de_Especie, A.ID_Instrucao_Bancaria, A.Agencia_de_Credito,"
        " A.Conta_de_Credito, A.DigVerif_Conta_de_Credito, A.Data_Gravacao, A.Nome_Arquivo, C.Descr_Instrucao_Bancaria,"
        " E.Descricao_Entidade as Responsavel_Retorno, A.Codigo_da_Ocorrencia, A.ID_Titulo, A.ID_Empresa_Conta, A.ID_Conta,"
        " A.ID_Status_Retorno_Bordero, A.ID_Retorno_Bordero, A.ID_Resp_Retorno, B.ID_Empresa, B.FI_Parcela_Titulo"
        " From FI_Retorno_Bordero A Left Join FI_Titulo B On B.ID_Titulo = A.ID_Titulo"
        " Left Join PG_Terceiro T On T.ID_Terceiro = B.ID_Terceiro"
        " Left Join FI_Instrucao_Bancaria C On C.ID_Instrucao_Bancaria = A.ID_Instrucao_Bancaria"
        " Left Join CA_Entidade E On E.ID_Entidade = A.ID_Resp_Retorno");
    // The result depends on when it is called: with Sentenca_SQL_Padrao still empty and the main
    // window present, the conditions and order below are added; otherwise the caller gets the bare
    // select and must supply its own.
    if (!Sentenca_SQL_Padrao.isEmpty() || !frmMain)
        return base;
    return base + QStringLiteral(" Where A.ID_Resp_Retorno = %1 and A.ID_Status_Retorno_Bordero = 1 Order By A.Codigo_da_Ocorrencia, A.ID_Instrucao_Bancaria")
                      .arg(vx::sqlNumber(frmMain->Entidade_Atual));
}

void TfrmFI_Bordero_Retorno::Mostrar_Linha_Atual()
{
    // A closed dataset is treated as an empty one, and its fields are not read.
    const bool vazio = !cdsFI_Retorno_Bordero.active() || cdsFI_Retorno_Bordero.isEmpty();
    lblTitulo->setText(vazio ? QString() : Texto(cdsFI_Retorno_Bordero, "Numero_Titulo"));
    // Padded to two digits, so "6" shows as "06". A row with no occurrence code shows "00"; an
    // empty list shows nothing.
    lblOcorrencia->setText(vazio ? QString() : Texto(cdsFI_Retorno_Bordero, "Codigo_da_Ocorrencia").trimmed().rightJustified(2, QLatin1Char('0')));
    lblTerceiro->setText(vazio ? QString() : Texto(cdsFI_Retorno_Bordero, "Razao_Social"));
    lblInstrucao->setText(vazio ? QString() : Texto(cdsFI_Retorno_Bordero, "Descr_Instrucao_Bancaria"));
}

// A write-off of an open title that is still on the item's account cannot go: processing it
// puts the title back on its former account.
bool TfrmFI_Bordero_Retorno::Verificar_Exclusao_Permitida()
{
    const int titulo = Inteiro(cdsFI_Retorno_Bordero, "ID_Titulo");
    // Only instruction 3 with a title number needs the query. Any other item, or one whose title
    // is null and so reads as 0, may be deleted at once.
    if (Inteiro(cdsFI_Retorno_Bordero, "ID_Instrucao_Bancaria") != 3 || titulo <= 0)
        return true;
    // A row comes back when the title's status is not 3 and its account equals the item's, and a
    // row means refusal. For an item on account 2 whose title has moved to account 5 nothing is
    // found, so deletion is allowed. The query runs in the shared layout dataset, so the list's
    // cursor stays on the row being judged.
    Reabrir_Tabela(cdsFI_Banco_Layout, QStringLiteral("Select T.ID_Titulo From FI_Titulo T Inner Join FI_Conta K On K.ID_Empresa = T.ID_Empresa_Conta"
                                                      " and K.ID_Conta = T.ID_Conta Inner Join FI_Conta_Grupo G On G.ID_Conta_Grupo = K.ID_Conta_Grupo"
                                                      " Where T.ID_Titulo = %1 and T.ID_Status_Titulo <> 3 and T.ID_Empresa_Conta = %2 and T.ID_Conta = %3")
                                           .arg(vx::sqlNumber(titulo), vx::sqlNumber(Inteiro(cdsFI_Retorno_Bordero, "ID_Empresa_Conta")),
                                                vx::sqlNumber(Inteiro(cdsFI_Retorno_Bordero, "ID_Conta"))));
    return cdsFI_Banco_Layout.isEmpty();
}

void TfrmFI_Bordero_Retorno::Visualizar_Relatorio(const QString &Titulo)
{
    // The report is a local object, so it and its cloned dataset last only until this function
    // returns.
    TrptFI_Bordero_Retorno relatorio(this);
    relatorio.Titulo_Relatorio = Titulo;
    relatorio.cdsFI_Retorno_Bordero.cloneCursor(cdsFI_Retorno_Bordero, true);
    relatorio.Visualizar();
}

void registerWindows_UfrmFI_Bordero_Retorno()
{
    // The text is the key by which the window is looked up, so it must match the name used by
    // whoever opens it.
    vx::registerWindow<TfrmFI_Bordero_Retorno>(QStringLiteral("TfrmFI_Bordero_Retorno"));
}
