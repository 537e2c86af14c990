/*
 * The dialog runs the select it receives, lets the user mark several titles and converts the
 * marked ones into one XML command. Its inputs arrive as dynamic properties and are taken over
 * when the window is shown, before the table is opened. The include button walks the marked
 * records, checks the third party where the kind of movement asks for it, and adds each title's
 * account and amounts to the command. The finished text is stored in a field that done publishes
 * as a property, so the caller can read it after closing.
 */
#include "client/finance/UfrmSelecao_de_Titulos_em_Aberto.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>
#include <QShowEvent>

namespace {

namespace Kind = vx::domain::Tipo_Movimento_Item;

} // namespace

// Binds the dataset, declares its fields and builds the grid, but opens nothing: the select is
// known only once FormShow has taken the properties.
TfrmSelecao_de_Titulos_em_Aberto::TfrmSelecao_de_Titulos_em_Aberto(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSelecao_de_Titulos_em_Aberto"));
    setWindowTitle(QStringLiteral("Seleção de Títulos em Aberto"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 420);
    using FT = vx::FieldType;
    cdsTitulos_em_Aberto.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    // The hidden fields are not for display. btnIncluirClick reads the title and account ids from
    // them, and compares CNPJ_CPF with the third party already posted, so the caller's select has
    // to supply them.
    vx::declareFields(cdsTitulos_em_Aberto,
                      {{"Nome_Fantasia_Empresa", "Empresa", FT::String, 60}, {"Nome_Fantasia", "Terceiro", FT::String, 60},
                       {"Numero_Titulo", "Título", FT::String, 11}, {"Numero_Documento", "Nº Documento", FT::Integer},
                       {"Data_Emissao", "Emissão", FT::DateTime}, {"Data_Vencimento", "Vencimento", FT::DateTime},
                       {"Titulo_Valor", "Vlr. Nominal", FT::BCD}, {"Titulo_Saldo", "Saldo", FT::BCD}, {"Juros_Saldo", "Juros", FT::BCD},
                       {"Multa_Saldo", "Multa", FT::BCD}, {"Descr_Especie_Titulo", "Espécie", FT::String, 60},
                       {"Nome_Fantasia_Empresa_Conta", "Empresa Conta", FT::String, 60}, {"Descr_Conta", "Descrição da Conta", FT::String, 60},
                       {"ID_Titulo", "ID_Titulo", FT::Integer, 0, vx::Hidden}, {"ID_Empresa_Conta", "ID_Empresa_Conta", FT::Integer, 0, vx::Hidden},
                       {"ID_Conta", "ID_Conta", FT::Integer, 0, vx::Hidden}, {"CNPJ_CPF", "CNPJ_CPF", FT::String, 20, vx::Hidden}});
    for (const char *valor : {"Titulo_Valor", "Titulo_Saldo", "Juros_Saldo", "Multa_Saldo"})
        cdsTitulos_em_Aberto.fieldByName(QString::fromLatin1(valor))->setDisplayFormat(QStringLiteral("0.00"));
    dsTitulos_em_Aberto.setDataSet(&cdsTitulos_em_Aberto);
    // Together with the read-only grid this keeps the listed titles from being edited; the rows
    // serve for selection.
    dsTitulos_em_Aberto.setAutoEdit(false);
    vx::FormBuilder form(this);
    DBGTitulos = form.add(QStringLiteral("DBGTitulos"), new vx::DBGrid(&dsTitulos_em_Aberto), QString());
    DBGTitulos->setReadOnly(true);
    DBGTitulos->setMultiSelect(true);
    DBGTitulos->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    auto acoes = form.row();
    acoes.stretch();
    btnIncluir = acoes.button(QStringLiteral("btnIncluir"), QStringLiteral("Incluir Títulos Selecionados"), [this] { btnIncluirClick(); });
}

void TfrmSelecao_de_Titulos_em_Aberto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Loading on them would reopen the table under the user's current selection.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// Takes the caller's parameters first, since both the select and the decision about a reactivation
// depend on them.
void TfrmSelecao_de_Titulos_em_Aberto::FormShow()
{
    vx::takeProperty(this, "Sentenca_SQL", Sentenca_SQL);
    vx::takeProperty(this, "ID_Movimento", ID_Movimento);
    vx::takeProperty(this, "ID_Tipo_Movimento", ID_Tipo_Movimento);
    vx::takeProperty(this, "ID_Tipo_Movimento_Item", ID_Tipo_Movimento_Item);
    // Without a select there is nothing to list, so the dialog rejects itself and the published
    // command stays empty.
    if (Sentenca_SQL.trimmed().isEmpty()) {
        reject();
        return;
    }
    Reabrir_Tabela(cdsTitulos_em_Aberto, Sentenca_SQL);
    // The origin movement is looked up once here and kept in a field, because
    // Valores_Baixados_na_Origem needs it for each marked title.
    if (ID_Tipo_Movimento_Item == Kind::Reativacao_Titulos_a_Receber)
        ID_Movimento_de_Baixa_dos_Titulos_a_serem_Reativados = Movimento_de_Origem_da_Reativacao(ID_Movimento);
}

// Adds up principal, interest and fine over the title's rows in the origin movement, so a title
// paid in two rows of 60.00 and 40.00 returns 100.00 as principal. An aggregate without grouping
// yields one row even when nothing matches, with null sums.
Valores_Pagos_Titulo TfrmSelecao_de_Titulos_em_Aberto::Valores_Baixados_na_Origem(int ID_Titulo) const
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select Sum(Titulo_Valor_Pago), Sum(Juros_Valor_Pago), Sum(Multa_Valor_Pago)  From FI_Movimento_Item_Titulo"
                       "  Where ID_Movimento = %1    and ID_Titulo = %2")
            .arg(vx::sqlNumber(ID_Movimento_de_Baixa_dos_Titulos_a_serem_Reativados), vx::sqlNumber(ID_Titulo)));
    // A column that is absent or does not convert to a decimal counts as zero, so the three parts
    // can be read without further tests.
    const auto parte = [&](int i) { return i < linha.size() ? vx::replyDecimal(linha.at(i)).value_or(vx::Decimal()) : vx::Decimal(); };
    return {parte(0), parte(1), parte(2)};
}

void TfrmSelecao_de_Titulos_em_Aberto::btnIncluirClick()
{
    // Cleared first, so that an attempt that ends in a message does not leave the text of an
    // earlier one to be published.
    XML_Titulos_Selecionados.clear();
    // The grid is asked for its bookmarks only when the dataset is open and has records; otherwise
    // the selection counts as empty and the user gets the message below.
    const std::vector<vx::Bookmark> marcados =
        cdsTitulos_em_Aberto.active() && !cdsTitulos_em_Aberto.isEmpty() ? DBGTitulos->selectedBookmarks() : std::vector<vx::Bookmark>();
    if (marcados.empty()) {
        vx::information(QStringLiteral("É Necessário Selecionar pelo menos um Título para que seja Efetuada a Inclusão!"));
        return;
    }
    // Three combinations bind the titles to the third party already posted: settling a credit
    // notice in a manual write-off, and settling a debit notice or receivable titles in a treasury
    // movement. Other combinations skip the check.
    const bool mesmo_terceiro = (ID_Tipo_Movimento == vx::domain::Tipo_Movimento::Baixa_Manual && ID_Tipo_Movimento_Item == Kind::Baixa_Aviso_Credito)
                                || (ID_Tipo_Movimento == vx::domain::Tipo_Movimento::Tesouraria
                                    && (ID_Tipo_Movimento_Item == Kind::Baixa_Aviso_Debito || ID_Tipo_Movimento_Item == Kind::Baixa_Titulos_a_Receber));
    // The command starts with the movement's own data; the loop then appends the items of each
    // title to this same document.
    QDomDocument comando = Comando_Inserir_Movimento(ID_Movimento, frmMain->Empresa_Atual, ID_Tipo_Movimento, frmMain->Entidade_Atual);
    // This helper and the next read the dataset's current record, so they give the right title
    // only after gotoBookmark has moved to it.
    const auto inteiro = [this](const char *campo) { return int(cdsTitulos_em_Aberto.fieldByName(QString::fromLatin1(campo))->asInteger()); };
    const auto valor = [this](const char *campo) {
        return cdsTitulos_em_Aberto.fieldByName(QString::fromLatin1(campo))->asDecimal();
    };
    for (const vx::Bookmark marca : marcados) {
        cdsTitulos_em_Aberto.gotoBookmark(marca);
        // A refusal leaves nothing to send: only a walk to its end includes titles.
        if (mesmo_terceiro && !Terceiro_Corresponde_aos_Lancados(ID_Movimento, cdsTitulos_em_Aberto.fieldByName(QStringLiteral("CNPJ_CPF"))->asString())) {
            vx::information(QStringLiteral("Somente é Permitido Incluir Títulos do mesmo Terceiro que foi Lançado"));
            return;
        }
        const int titulo = inteiro("ID_Titulo");
        // Normally the open balances are settled whole: balances of 100.00, 5.00 and 2.00 become
        // the amounts paid for principal, interest and fine. A reactivation takes what the origin
        // movement paid instead of the balances.
        const Valores_Pagos_Titulo valores = ID_Tipo_Movimento_Item == Kind::Reativacao_Titulos_a_Receber
                                                 ? Valores_Baixados_na_Origem(titulo)
                                                 : Valores_Pagos_Titulo{valor("Titulo_Saldo"), valor("Juros_Saldo"), valor("Multa_Saldo")};
        Adicionar_Itens_do_Titulo(comando, ID_Tipo_Movimento, ID_Tipo_Movimento_Item, inteiro("ID_Empresa_Conta"), inteiro("ID_Conta"), titulo, valores);
    }
    // The text has to be in the field before accept, because accept runs done, and done copies the
    // field into the property.
    XML_Titulos_Selecionados = Texto_Comando_XML(comando);
    accept();
}

// Runs for acceptance and rejection alike, so the property exists after either; a rejected dialog
// that built no command publishes an empty text.
void TfrmSelecao_de_Titulos_em_Aberto::done(int result)
{
    setProperty("XML_Titulos_Selecionados", XML_Titulos_Selecionados);
    QDialog::done(result);
}

void registerWindows_UfrmSelecao_de_Titulos_em_Aberto()
{
    vx::registerWindow<TfrmSelecao_de_Titulos_em_Aberto>(QStringLiteral("TfrmSelecao_de_Titulos_em_Aberto"));
}
