/*
 * Searches for titles that may enter a remittance batch and includes the chosen ones through a
 * server command. btnFiltrarClick turns the typed filters and the Bordero data into a select and
 * opens cdsFI_Titulo; the grid's selection then marks what is to be included. Three routes lead to
 * Incluir_Titulos_Selecionados: the selected rows, all rows, or a typed number and parcel that
 * find a single title. That method leaves its outcome in Mensagem_Rejeicao, which the button
 * handlers read to decide whether to show a refusal or move on. The Bordero fields must be filled
 * before any search.
 */
#include "client/finance/UfrmFI_Bordero_Item.h"
#include "client/finance/Listas_de_Consulta.h"
#include "client/finance/Numero_Titulo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmFI_Bordero_Item::TfrmFI_Bordero_Item(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Bordero_Item"));
    setWindowTitle(QStringLiteral("Filtro de Títulos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1000, 600);
    dsFI_Titulo.setDataSet(&cdsFI_Titulo);

    vx::FormBuilder form(this);
    auto l1 = Linha_Terceiro_e_Numero(form, [this] { btnBuscar_TerceiroClick(); });
    edtParcela = l1.field<QLineEdit>(QStringLiteral("/ Parcela"), QStringLiteral("edtParcela"));
    edtParcela->setMaxLength(2);
    l1.stretch();
    vx::onExit(edtNumero_Titulo, [this] { edtNumero_TituloExit(); });
    vx::onExit(edtParcela, [this] { edtParcelaExit(); });
    Linha_Vencimento_e_Emissao(form);
    vx::onExit(edtData_Inicial_Vcto, [this] { edtData_Inicial_VctoExit(); });
    Linha_Pais_Estado_Municipio(form).stretch();

    auto l4 = form.row();
    cbSem_Titulos_em_Carteira =
        l4.add(QStringLiteral("cbSem_Titulos_em_Carteira"), new QCheckBox(QStringLiteral("Não listar Títulos que devem permanecer em Carteira")));
    // Ticked from the start, so titles that must stay in the portfolio are listed only if the user
    // asks for them.
    cbSem_Titulos_em_Carteira->setChecked(true);
    l4.stretch();
    btnFiltrar = l4.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnItens_Selecionados = l4.button(QStringLiteral("btnItens_Selecionados"), QStringLiteral("Incluir Selecionados"), [this] { btnItens_SelecionadosClick(); });
    btnTodos_Itens = l4.button(QStringLiteral("btnTodos_Itens"), QStringLiteral("Incluir Todos"), [this] { btnTodos_ItensClick(); });
    // Both inclusion buttons work on an open list: btnFiltrarClick turns them on after opening it
    // and Fechar_Lista turns them off again.
    btnItens_Selecionados->setEnabled(false);
    btnTodos_Itens->setEnabled(false);

    gridTitulos = form.add(QStringLiteral("gridTitulos"), new vx::DBGrid(&dsFI_Titulo), QStringLiteral("Títulos"));
    gridTitulos->setReadOnly(true);
    gridTitulos->setMultiSelect(true);
    // Sorting changes the row order, and with it the order in which Incluir_Titulos_Selecionados
    // gathers the titles.
    gridTitulos->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };

    auto l5 = form.row();
    lblTitulos_Selecionados = l5.add(QStringLiteral("lblTitulos_Selecionados"), new QLabel(QStringLiteral("Títulos Selecionados:")));
    lblTotal_Selecionados = l5.add(QStringLiteral("lblTotal_Selecionados"), new QLabel(QStringLiteral("Total Selecionados:")));
    l5.stretch();
    btnTotalizar_Titulos_Selecionados =
        l5.button(QStringLiteral("btnTotalizar_Titulos_Selecionados"), QStringLiteral("Totalizar"), [this] { Totalizar_Titulos_Selecionados(); });
}

void TfrmFI_Bordero_Item::showEvent(QShowEvent *event)
{
    // The property names differ from the target here: ID_Bordero and the others each fill one
    // field of the Bordero structure that the checks and the select receive.
    vx::takeProperty(this, "ID_Bordero", Bordero.ID_Bordero);
    vx::takeProperty(this, "ID_Especie_Titulo", Bordero.ID_Especie_Titulo);
    vx::takeProperty(this, "ID_Empresa_Bordero", Bordero.ID_Empresa_Bordero);
    vx::takeProperty(this, "ID_Conta_Bordero", Bordero.ID_Conta_Bordero);
    vx::takeProperty(this, "ID_Especie_Banco_Layout", Bordero.ID_Especie_Banco_Layout);
    QDialog::showEvent(event);
}

void TfrmFI_Bordero_Item::btnBuscar_TerceiroClick()
{
    QString razao;
    CNPJ_CPF_do_Terceiro_Selecionado = Escolher_Terceiro_do_Filtro(this, razao);
    edtTerceiro->setText(razao);
}

void TfrmFI_Bordero_Item::edtNumero_TituloExit()
{
    Completar_Digitos_do_Campo(edtNumero_Titulo, 8, QStringLiteral("Número do Título somente pode ser numérico"));
}

void TfrmFI_Bordero_Item::edtParcelaExit()
{
    // A false result means the parcel was not accepted, so no search is started with it.
    if (!Completar_Digitos_do_Campo(edtParcela, 2, QStringLiteral("Parcela do Título só pode ser numérica")))
        return;
    // One of the two alone could match many titles, so the automatic inclusion needs both.
    if (edtNumero_Titulo->text().trimmed().isEmpty() || edtParcela->text().trimmed().isEmpty())
        return;
    // Number and parcel typed include their one title without touching the grid.
    btnFiltrarClick();
    // The search can end without opening anything, hence the test for an active dataset. With 0 or
    // several titles found nothing is included, and the list stays for the user to work with.
    if (cdsFI_Titulo.active() && cdsFI_Titulo.recordCount() == 1) {
        cdsFI_Titulo.first();
        // Inclusion goes by the grid's selection, so the single row is marked first, replacing any
        // earlier selection.
        gridTitulos->setSelectedBookmarks({cdsFI_Titulo.bookmark()});
        btnItens_SelecionadosClick();
        // The fields are emptied and the focus goes back to the number, ready for the next title
        // to be typed. With both empty, leaving the parcel again stops at the test above and does
        // not repeat the inclusion.
        edtNumero_Titulo->clear();
        edtParcela->clear();
        Voltar_ao_Campo(edtNumero_Titulo);
    }
}

void TfrmFI_Bordero_Item::edtData_Inicial_VctoExit()
{
    if (edtData_Inicial_Vcto->isEmpty())
        return;
    // The check answers with a message, and an empty one means that the date is accepted for this
    // batch.
    const QString mensagem = Verificar_Vencimento_Inicial(Bordero.ID_Bordero, edtData_Inicial_Vcto->date());
    if (mensagem.isEmpty())
        return;
    vx::information(mensagem);
    // Clearing the date before returning to the field lets the user leave it: an empty date passes
    // the first test, so the same message is not raised again.
    edtData_Inicial_Vcto->clearDate();
    Voltar_ao_Campo(edtData_Inicial_Vcto);
}

void TfrmFI_Bordero_Item::btnFiltrarClick()
{
    // The count and total belong to the previous list, so they are wiped before a new search.
    lblTitulos_Selecionados->clear();
    lblTotal_Selecionados->clear();
    Filtros_do_Bordero f = Filtros_Digitados(CNPJ_CPF_do_Terceiro_Selecionado);
    // Parcel and portfolio flag are fields of this window and not of the shared filter lines, so
    // they are added to the filters by hand.
    f.Parcela = edtParcela->text().trimmed();
    f.Sem_Titulos_em_Carteira = cbSem_Titulos_em_Carteira->isChecked();
    // The select is not opened in this case, and whatever list was showing stays as it was.
    if (!f.Municipio.isEmpty() && (f.ID_Pais <= 0 || f.Codigo_Estado <= 0)) {
        vx::information(QStringLiteral("Não é possível efetuar um filtro por Município sem antes selecionar obrigatoriamente o País e o Estado!"));
        return;
    }
    const QString sentenca = Sentenca_dos_Titulos_do_Bordero(Bordero, f);
    Abrir_Titulos(cdsFI_Titulo, sentenca);
    gridTitulos->setColumns({{.fieldName = QStringLiteral("Nome_Fantasia_Empresa"), .title = QStringLiteral("Empresa")},
                             {.fieldName = QStringLiteral("FI_Numero_Titulo"), .title = QStringLiteral("Nr. Título")},
                             {.fieldName = QStringLiteral("FI_Parcela_Titulo"), .title = QStringLiteral("PC")},
                             {.fieldName = QStringLiteral("Numero_Documento"), .title = QStringLiteral("Nº Documento")},
                             {.fieldName = QStringLiteral("Data_Emissao"), .title = QStringLiteral("Emissão")},
                             {.fieldName = QStringLiteral("Data_Vencimento"), .title = QStringLiteral("Vencimento")},
                             {.fieldName = QStringLiteral("Titulo_Valor"), .title = QStringLiteral("Valor")},
                             {.fieldName = QStringLiteral("Titulo_Saldo"), .title = QStringLiteral("Saldo Atual")},
                             {.fieldName = QStringLiteral("Nome_Fantasia"), .title = QStringLiteral("Terceiro de Cobrança")},
                             {.fieldName = QStringLiteral("Nome_Municipio"), .title = QStringLiteral("Município")}});
    // cdsFI_TituloAfterOpen
    btnItens_Selecionados->setEnabled(true);
    btnTodos_Itens->setEnabled(true);
}

void TfrmFI_Bordero_Item::Totalizar_Titulos_Selecionados()
{
    // Counting restarts from zero on each press. Two selected titles with balances of 100.00 and
    // 250.50 give a count of 2 and a total of 350.50. The labels do not follow later changes of
    // the selection until the button is pressed again.
    Total_de_Titulos_Selecionados = 0;
    Somatoria_Titulos_Selecionados = vx::Decimal();
    if (cdsFI_Titulo.active()) {
        const auto marcados = gridTitulos->selectedBookmarks();
        for (const auto &b : marcados) {
            // The dataset has to stand on a row for its balance to be read, so totalling moves the
            // current row to the last selected title.
            cdsFI_Titulo.gotoBookmark(b);
            ++Total_de_Titulos_Selecionados;
            Somatoria_Titulos_Selecionados = Somatoria_Titulos_Selecionados + cdsFI_Titulo.fieldByName(QStringLiteral("Titulo_Saldo"))->asDecimal();
        }
    }
    lblTitulos_Selecionados->setText(QStringLiteral("Títulos Selecionados : ")
                                     + Preencher_Zeros_Esquerda(QString::number(Total_de_Titulos_Selecionados), 4));
    lblTotal_Selecionados->setText(QStringLiteral("Total Selecionados : ")
                                   + vx::formatFloat(QStringLiteral("#,###,###,##0.00"), Somatoria_Titulos_Selecionados));
}

void TfrmFI_Bordero_Item::Incluir_Titulos_Selecionados()
{
    // Emptied first, so a refusal from an earlier attempt is not taken for the result of this one.
    Mensagem_Rejeicao.clear();
    std::vector<Titulo_Escolhido> escolhidos;
    // The whole list is walked and unselected rows are skipped, so titles are gathered in list
    // order and not in the order they were clicked.
    for (cdsFI_Titulo.first(); !cdsFI_Titulo.eof(); cdsFI_Titulo.next()) {
        if (!gridTitulos->isSelected(cdsFI_Titulo.bookmark()))
            continue;
        const auto campo = [this](const char *nome) { return cdsFI_Titulo.fieldByName(QString::fromLatin1(nome)); };
        escolhidos.push_back({int(campo("ID_Titulo")->asInteger()), campo("FI_Numero_Titulo")->asString(), campo("FI_Parcela_Titulo")->asString(),
                              campo("Titulo_Valor")->asDecimal(), campo("Titulos_Permanecem_em_Carteira")->asString().trimmed()});
    }
    // The choice is checked before anything is sent. The result holds messages for the user and
    // the command, and the two are independent: messages do not stop a command that is present.
    const Inclusao_de_Titulos inclusao = Verificar_Titulos_Escolhidos(Bordero, frmMain->Empresa_Atual, escolhidos);
    for (const QString &mensagem : inclusao.Mensagens)
        vx::information(mensagem);
    // With no command nothing is sent, and Mensagem_Rejeicao stays empty, so the callers carry on
    // as they do after an accepted command.
    if (inclusao.Comando.isEmpty())
        return;
    // Only the refusal text is kept; the callers take an empty text as success and show any other.
    Mensagem_Rejeicao = Executar_Comando(Enviar_Comando_SFI, inclusao.Comando).Recusa;
}

void TfrmFI_Bordero_Item::Fechar_Lista()
{
    // Closing the list once its titles are included keeps them from being sent a second time; a
    // new search is needed to go on.
    cdsFI_Titulo.close();
    btnItens_Selecionados->setEnabled(false);
    btnTodos_Itens->setEnabled(false);
}

void TfrmFI_Bordero_Item::btnItens_SelecionadosClick()
{
    Incluir_Titulos_Selecionados();
    if (!Mensagem_Rejeicao.isEmpty()) {
        vx::information(Mensagem_Rejeicao);
        // After a refusal the list and the selection stay, so the user can adjust the choice and
        // try again.
        return;
    }
    Fechar_Lista();
}

void TfrmFI_Bordero_Item::btnTodos_ItensClick()
{
    if (!vx::confirm(QStringLiteral("Confirma inclusão de TODOS os títulos filtrados?")))
        return;
    std::vector<vx::Bookmark> todos;
    for (cdsFI_Titulo.first(); !cdsFI_Titulo.eof(); cdsFI_Titulo.next())
        todos.push_back(cdsFI_Titulo.bookmark());
    // Including everything is done by selecting every row, since Incluir_Titulos_Selecionados
    // skips rows that are not selected. If the server refuses, the window stays open with all of
    // them still marked.
    gridTitulos->setSelectedBookmarks(todos);
    Incluir_Titulos_Selecionados();
    if (!Mensagem_Rejeicao.isEmpty()) {
        vx::information(Mensagem_Rejeicao);
        return;
    }
    // Unlike the inclusion of selected rows, which leaves the window open for another search, this
    // one closes it.
    accept();
}

void registerWindows_UfrmFI_Bordero_Item()
{
    vx::registerWindow<TfrmFI_Bordero_Item>(QStringLiteral("TfrmFI_Bordero_Item"));
}
