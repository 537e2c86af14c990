/*
 * Keeps the monthly parameters of the e-CredAC, has the server process them into items, lets the
 * items be corrected, and exports them to a workbook or to the text file. Parameters and items are
 * edited in turn: Editando_Itens_ marks the item edit, and the processing, export and record
 * buttons test it before acting. Items come from a view filtered by the current record's company,
 * year and month, so each reload follows that record. The text file is written in three blocks,
 * with a counter per record code that feeds the closing totals.
 */
#include "client/tax/UfrmLF_eCredAC_Simplificado.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/Arquivo_SPED.h"

#include "platform/dataset/Field.h"
#include "platform/files/IniFile.h"
#include "platform/files/TextFileOutput.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include <array>

namespace {

// Four decimals for the three rates on screen; the records of the text file use a mask of their
// own, also with four.
const QString Formato_Taxa = QStringLiteral("#####0.0000");

// The item grid's columns: the processing's figures are read-only, the credit figures and the
// legal basis can be corrected (as the server's row check allows).
std::vector<vx::DBGridColumn> Colunas_Itens()
{
    // Titles go through fromUtf8 because they hold accented letters; field names are plain ASCII.
    // A column given no format is left with an empty one.
    const auto coluna = [](const char *campo, const char *titulo, bool somenteLeitura, const QString &formato = {}) {
        vx::DBGridColumn c{QLatin1String(campo), QString::fromUtf8(titulo)};
        c.displayFormat = formato;
        c.readOnly = somenteLeitura;
        return c;
    };
    const QString valor = TfrmLF_GIA_Padrao::Formato_Valor;
    return {coluna("Nome_Fantasia", "Terceiro", true), coluna("NF_Numero", "NF", true), coluna("CFOP_NF", "CFOP", true),
            coluna("Aliquota_ICMS", "Alíquota ICMS", true, valor), coluna("ICMS_Base", "ICMS Base", true, valor),
            coluna("ICMS_Valor", "ICMS Valor", true, valor), coluna("ICMS_Isento", "ICMS Isento", true, valor),
            coluna("ICMS_Outros", "ICMS Outros", true, valor), coluna("Valor_Total_NF", "Valor Total NF", false, valor),
            coluna("Cancelamento_Integral_no_Periodo", "Cancelamento Integral", true),
            coluna("ICMS_Codigo_Enquadramento", "Cód. Enquadramento", false),
            coluna("Credito_Estimado_ICMS", "Crédito Estimado", false, valor),
            coluna("Credito_Acumulado_Gerado_ICMS", "Créd. Acum. Gerado", false, valor), coluna("ICMS_Anexo", "ICMS Anexo", false),
            coluna("ICMS_Artigo", "ICMS Artigo", false), coluna("ICMS_Inciso", "ICMS Inciso", false),
            coluna("ICMS_Alinea", "ICMS Alínea", false), coluna("ICMS_Paragrafo", "ICMS Parágrafo", false),
            coluna("ICMS_Item", "ICMS Item", false), coluna("ICMS_Letra", "ICMS Letra", false),
            coluna("ICMS_Observacao", "ICMS Observação", false)};
}

// The position in this list is tied to the stored value: index 0 is saved as 1 and index 3 as 4.
// Inserting or reordering texts would change the meaning of records already stored.
const QStringList &Finalidades()
{
    static const QStringList textos{
        QStringLiteral("01 - Remessa regular de arquivo"),
        QStringLiteral("02 - Remessa de arquivo requerido por intimação específica"),
        QStringLiteral("03 - Remessa de Arquivo para subst. de arquivo remetido anteriormente"),
        QStringLiteral("04 - Remessa de arquivo com informações complementares Siscomex ou Suframa"),
    };
    return textos;
}

// The legal-basis columns in the order of the 0300 record, and the rank that numbers them: the
// code descending, then the texts (an empty text as the blank it is written as).
const char *const Colunas_Enquadramento[] = {"ICMS_Anexo", "ICMS_Artigo", "ICMS_Inciso", "ICMS_Alinea",
                                             "ICMS_Paragrafo", "ICMS_Item", "ICMS_Letra", "ICMS_Observacao"};
// Builds the SQL column that numbers the distinct legal bases. Dense_Rank gives equal combinations
// the same number and leaves no gaps: with equal texts, codes 3, 3 and 1 get 1, 1 and 2. The 0300
// query and the item query must both use it over the same rows, or the number in a 5325 record
// would point to another 0300 record.
QString Codigo_Legal(const QString &Alias)
{
    const QString a = Alias + QLatin1Char('.');
    // Alias "I" turns into "I." before each column. Coalesce makes a null code rank as 0, and a
    // null text rank with the empty ones.
    QString ordem = QStringLiteral("Coalesce(%1ICMS_Codigo_Enquadramento, 0) Desc").arg(a);
    for (const char *c : {"ICMS_Artigo", "ICMS_Anexo", "ICMS_Inciso", "ICMS_Alinea", "ICMS_Paragrafo", "ICMS_Item", "ICMS_Letra",
                          "ICMS_Observacao"})
        ordem += QStringLiteral(", Coalesce(%1%2, '')").arg(a, QLatin1String(c));
    return QStringLiteral("Dense_Rank() Over (Order By %1) As COD_LEGAL").arg(ordem);
}

// The records of the e-CredAc file: the code first, "|" between fields, a closed record with one
// more "|" at its end; each field freed of "|" and line breaks. One counter per record code.
class Arquivo_eCredAC {
public:
    // The output is kept by reference, so it must outlive this object; committing it is left to
    // the caller.
    explicit Arquivo_eCredAC(vx::TextFileOutput &Saida) : Saida_(Saida) {}

    void Registro(const QString &Codigo, const QStringList &Campos, bool Fechado)
    {
        QString linha = Codigo;
        for (const QString &c : Campos)
            linha += QLatin1Char('|') + Arquivo_SPED::Campo(c);
        if (Fechado)
            linha += QLatin1Char('|');
        Saida_.writeLine(linha);
        // Counted after the line is written, so a record that states a total does not yet include
        // itself. This is why the block totals add 1.
        ++Totais_[Codigo];
    }
    // A code never written gives 0 rather than an error, so the final count can list it.
    int Total(const QString &Codigo) const { return Totais_.value(Codigo); }
    int Soma(std::initializer_list<const char *> Codigos) const
    {
        int soma = 0;
        for (const char *c : Codigos)
            soma += Total(QLatin1String(c));
        return soma;
    }

private:
    vx::TextFileOutput &Saida_;
    QMap<QString, int> Totais_;
};

// Turns a null into an empty text. The field is used without a test, so the name must be a column
// of the dataset passed in.
QString Campo_Texto(const vx::ClientDataSet &t, const char *Campo)
{
    const vx::Field *f = t.fieldByName(QLatin1String(Campo));
    return f->isNull() ? QString() : f->asString();
}

vx::Decimal Campo_Valor(const vx::ClientDataSet &t, const char *Campo) { return t.fieldByName(QLatin1String(Campo))->asDecimal(); }

// The parameter record's decimals as the workstation writes them: shortest, decimal comma.
QString Decimal_Comando(const vx::Decimal &Valor) { return Valor.normalized().toString().replace(QLatin1Char('.'), QLatin1Char(',')); }

} // namespace

TfrmLF_eCredAC_Simplificado::TfrmLF_eCredAC_Simplificado(QWidget *owner) : TfrmLF_GIA_Padrao(owner)
{
    setObjectName(QStringLiteral("frmLF_eCredAC_Simplificado"));
    setWindowTitle(QStringLiteral("e-CredAC - Simplificado"));

    using FT = vx::FieldType;
    auto form = Formulario(cdsLF_eCredAC_Simplificado);
    // Neither hidden field is typed by the user: the company is set on insert and again on
    // confirmation, and the purpose is copied from its combo on confirmation.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"Finalidade_Arquivo", "Finalidade do Arquivo", FT::Integer, 0, vx::Hidden});
    {
        auto periodo = form.row();
        QStringList anos;
        // The years run from 2010 to the current one, so a window built in 2012 offers 2010, 2011
        // and 2012. The list is made once, when the window is built.
        for (int ano = 2010; ano <= vx::now().date().year(); ++ano)
            anos << QString::number(ano);
        QStringList meses;
        for (int mes = 1; mes <= 12; ++mes)
            meses << QString::number(mes);
        periodo.control({"Ano", "Ano", FT::Integer, 0, vx::Required}, QStringLiteral("dbcb"), new vx::DBComboBox)->setItems(anos);
        periodo.control({"Mes", "Mês", FT::Integer, 0, vx::Required}, QStringLiteral("dbcb"), new vx::DBComboBox)->setItems(meses);
        periodo.edit({"CNAE", "CNAE", FT::String, 7});
        // This combo is not bound to the dataset. Registro_Mudou loads it from the record and
        // btnconfirmarClick stores it back; it starts with nothing chosen, which confirmation
        // refuses.
        cbFinalidade_Arquivo = periodo.layout().field<QComboBox>(QStringLiteral("Finalidade do Arquivo"), QStringLiteral("cbFinalidade_Arquivo"));
        cbFinalidade_Arquivo->addItems(Finalidades());
        cbFinalidade_Arquivo->setCurrentIndex(-1);
        periodo.stretch();
    }
    {
        auto taxas = form.row();
        taxas.calc({"IVA", "IVA", FT::BCD})->setDisplayFormat(Formato_Taxa);
        taxas.calc({"Perc_Medio_Credito_Imposto", "% Médio Crédito Imposto", FT::BCD})->setDisplayFormat(Formato_Taxa);
        taxas.calc({"Aliquota_Media_Entradas", "Alíquota Média Entradas", FT::BCD})->setDisplayFormat(Formato_Taxa);
        taxas.stretch();
    }
    {
        auto arquivo = form.row();
        fneArquivo = arquivo.layout().field(QStringLiteral("Arquivo"), QStringLiteral("fneArquivo"), new vx::DirectoryEdit);
        fneArquivo->setSaveFile(QStringLiteral("Arquivo e-CredAC"), QStringLiteral("Txt"), QStringLiteral("Arquivo TXT (*.TXT)"));
        arquivo.stretch();
    }
    {
        auto botoes = form.row().layout();
        btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });
        btnGerar_Excel = botoes.button(QStringLiteral("btnGerar_Excel"), QStringLiteral("&Gerar Excel"), [this] { btnGerar_ExcelClick(); });
        btnGerar_Arquivo =
            botoes.button(QStringLiteral("btnGerar_Arquivo"), QStringLiteral("Gerar &Arquivo e-CredAC"), [this] { btnGerar_ArquivoClick(); });
        botoes.stretch();
    }
    {
        auto barra = form.layout().toolBar(QStringLiteral("tbItens"));
        btnAlterar_Item = barra.button(QStringLiteral("btnAlterar_Item"), QStringLiteral("alterar"), QStringLiteral("Alterar"),
                                       [this] { btnAlterar_ItemClick(); });
        btnConfirmar_Item = barra.button(QStringLiteral("btnConfirmar_Item"), QStringLiteral("confirmar"), QStringLiteral("Confirmar"),
                                         [this] { btnConfirmar_ItemClick(); });
        btnCancelar_Item = barra.button(QStringLiteral("btnCancelar_Item"), QStringLiteral("cancelar"), QStringLiteral("Cancelar"),
                                        [this] { btnCancelar_ItemClick(); });
    }
    // The query is given as a function and not as a fixed text, so that a reload uses the current
    // record's period and the order last chosen by a title click.
    Grade_Itens = &Adicionar_Grade(
        form, QStringLiteral("VW_LF_eCredAC_Simplificado_Item"), QStringLiteral("Resultado do Processamento"), Colunas_Itens(),
        [this] {
            return QStringLiteral("Select * From VW_LF_eCredAC_Simplificado_Item Where ")
                   + Condicao_Periodo(Inteiro("ID_Empresa"), Inteiro("Ano"), Inteiro("Mes"))
                   + (Ordem_Itens_.isEmpty() ? QString() : QStringLiteral(" Order By ") + Ordem_Itens_);
        },
        [] {});
    // The item's key columns the grid does not show, named for any message about them.
    Grade_Itens->Tabela.setColumnLabels({{"Serie_Documento", "Série"}, {"Numero_Documento", "Nota Fiscal"},
                                         {"ID_Entrada_Saida", "Entrada/Saída"}, {"Aliquota_ICMS", "Alíquota ICMS"},
                                         {"ID_Terceiro", "Terceiro"}, {"Data_de_Emissao", "Data de Emissão"}});
    // Opens the invoice behind the row. It does nothing during the item edit or on a row without a
    // document number, which Existem_Itens also takes as no item.
    Grade_Itens->Grid->onDoubleClick = [this] {
        const vx::ClientDataSet &t = Grade_Itens->Tabela;
        if (Editando_Itens_ || t.isEmpty() || t.fieldByName(QStringLiteral("Numero_Documento"))->isNull())
            return;
        // The series is held as text in the view while the invoice window is given a number; text
        // that is not a number becomes 0.
        const int serie = Campo_Texto(t, "Serie_Documento").trimmed().toInt();
        const int nota = int(t.fieldByName(QStringLiteral("Numero_Documento"))->asInteger());
        const int empresa = int(t.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [&](QWidget &w) {
            w.setProperty("ID_Serie", serie);
            w.setProperty("ID_Nota_Fiscal", nota);
            w.setProperty("ID_Empresa", empresa);
        });
    };
    // The clicked column's name becomes the Order By of the next reload, and stays in force for
    // later ones. It is refused during the item edit because the reload would reread the rows
    // being corrected.
    Grade_Itens->Grid->onTitleClick = [this](vx::Field *f) {
        if (Editando_Itens_ || !f)
            return;
        Ordem_Itens_ = f->fieldName();
        Recarregar_Grades();
        Botoes_Itens();
    };

    // Set before the dataset is opened below, so that the first insert already receives the
    // current company.
    cdsLF_eCredAC_Simplificado.afterInsert = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    Abrir_Cadastro(QStringLiteral("SLF"), QStringLiteral("dspLF_eCredAC_Simplificado"),
                   QStringLiteral("Select * From LF_eCredAC_Simplificado Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By Ano, Mes"));
    Abrir_Selecao(Sentenca_SQL_Padrao);
}

// The purpose's combo shows the stored value (a null one leaves it as it was); the items follow.
void TfrmLF_eCredAC_Simplificado::Registro_Mudou()
{
    // The record can change while the dataset is closed; then there is no field to read and only
    // the buttons are updated.
    const vx::Field *f = cdsLF_eCredAC_Simplificado.active() ? cdsLF_eCredAC_Simplificado.fieldByName(QStringLiteral("Finalidade_Arquivo")) : nullptr;
    // Stored values start at 1 and combo positions at 0, so a purpose of 3 selects index 2.
    if (f && !f->isNull() && (Registro_Atual() || cdsLF_eCredAC_Simplificado.state() == vx::DataSetState::Insert))
        cbFinalidade_Arquivo->setCurrentIndex(int(f->asInteger()) - 1);
    Botoes_Itens();
}

// Tells real items from an empty result. A row alone is not enough: the first one must have a
// document number. Both the item buttons and the file generation depend on this answer.
bool TfrmLF_eCredAC_Simplificado::Existem_Itens() const
{
    const vx::ClientDataSet &t = Grade_Itens->Tabela;
    if (!t.active() || t.isEmpty())
        return false;
    // Reading the first row means moving the cursor, which a const dataset does not allow; the row
    // the user was on is restored before returning, so the method changes nothing visible.
    vx::ClientDataSet &c = const_cast<vx::ClientDataSet &>(t);
    const int linha = c.recNo();
    c.first();
    const bool tem = !c.fieldByName(QStringLiteral("Numero_Documento"))->isNull();
    c.setRecNo(linha);
    return tem;
}

// Without items all three buttons are off. With items, Alterar is on outside the item edit, and
// Confirmar and Cancelar are on during it. It must be called after each reload and each change of
// Editando_Itens_, as both decide the result.
void TfrmLF_eCredAC_Simplificado::Botoes_Itens()
{
    // The record can change before the constructor has added the grid, and then there is nothing
    // to enable.
    if (!Grade_Itens)
        return;
    const bool itens = Existem_Itens();
    btnAlterar_Item->setEnabled(itens && !Editando_Itens_);
    btnConfirmar_Item->setEnabled(itens && Editando_Itens_);
    btnCancelar_Item->setEnabled(itens && Editando_Itens_);
}

void TfrmLF_eCredAC_Simplificado::btnIncluirClick()
{
    // Ignored while items are being corrected, so that the parameter record does not enter editing
    // under an open item edit; btnAlterar_ItemClick makes the opposite test.
    if (!Editando_Itens_)
        TfrmLF_GIA_Padrao::btnIncluirClick();
}

void TfrmLF_eCredAC_Simplificado::btnAlterarClick()
{
    if (!Editando_Itens_)
        TfrmLF_GIA_Padrao::btnAlterarClick();
}

void TfrmLF_eCredAC_Simplificado::btnconfirmarClick()
{
    // Saves the control still being typed in before the checks, so that they see its value; if it
    // cannot be saved, the confirmation ends here.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    const vx::ClientDataSet &d = cdsLF_eCredAC_Simplificado;
    bool cnaeOk = false;
    // The CNAE must be digits only and above zero: "0111301" reads as 111301 and passes, while
    // "01.11" is not a number and is refused.
    const qint64 cnae = Campo_Texto(d, "CNAE").trimmed().toLongLong(&cnaeOk);
    // Zero fails as well as a negative, so each of the three rates must be above zero.
    const bool positivos = Campo_Valor(d, "IVA").sign() > 0 && Campo_Valor(d, "Perc_Medio_Credito_Imposto").sign() > 0
                           && Campo_Valor(d, "Aliquota_Media_Entradas").sign() > 0;
    if (!cnaeOk || cnae <= 0 || cbFinalidade_Arquivo->currentIndex() < 0 || !positivos) {
        vx::information(QStringLiteral("Favor preencher todos os campos!!!"));
        return;
    }
    // Both hidden fields are filled just before the inherited confirmation, which would otherwise
    // save the record without the purpose chosen in the combo.
    cdsLF_eCredAC_Simplificado.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    cdsLF_eCredAC_Simplificado.fieldByName(QStringLiteral("Finalidade_Arquivo"))->setAsInteger(cbFinalidade_Arquivo->currentIndex() + 1);
    TfrmLF_GIA_Padrao::btnconfirmarClick();
}

void TfrmLF_eCredAC_Simplificado::btnProcessarClick()
{
    // Runs only on a record that is not being edited, because the command below takes its rates
    // from the dataset and should send the saved ones.
    if (Editando() || Editando_Itens_ || !Registro_Atual() || cdsLF_eCredAC_Simplificado.fieldByName(QStringLiteral("ID_Empresa"))->isNull())
        return;
    if (!vx::confirm(QStringLiteral("O novo processamento excluirá o anterior. Deseja prosseguir?")))
        return;
    const vx::ClientDataSet &d = cdsLF_eCredAC_Simplificado;
    // The rates go as text with a decimal comma, so 1.5 is sent as 1,5. Company, year and month
    // tell the server which period to process.
    const QString comando = QStringLiteral("<processar_ecredac_simplificado>") + Elemento_Comando("id_empresa", Inteiro("ID_Empresa"))
                            + Elemento_Comando("ano", Inteiro("Ano")) + Elemento_Comando("mes", Inteiro("Mes"))
                            + Elemento_Comando("iva", Decimal_Comando(Campo_Valor(d, "IVA")))
                            + Elemento_Comando("perc_medio_credito_imposto", Decimal_Comando(Campo_Valor(d, "Perc_Medio_Credito_Imposto")))
                            + Elemento_Comando("aliquota_media_entradas", Decimal_Comando(Campo_Valor(d, "Aliquota_Media_Entradas")))
                            + QStringLiteral("</processar_ecredac_simplificado>");
    Resposta_Comando resposta;
    {
        // The inner block ends the wait message before a refusal is shown. The items are reloaded
        // whatever the answer, so the grid shows what the server now holds, and the buttons
        // follow.
        Mensagem_Aguarde aguarde;
        resposta = Executar_Comando(Enviar_Comando_SLF, comando);
        Recarregar_Grades();
        Botoes_Itens();
    }
    // A refusal would otherwise pass for a run that found nothing.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmLF_eCredAC_Simplificado::btnAlterar_ItemClick()
{
    // Needs a saved parameter record and at least one real item; a second click during the item
    // edit is ignored.
    if (Editando() || Editando_Itens_ || !Existem_Itens())
        return;
    Editando_Itens_ = true;
    Botoes_Itens();
    // Unlocks the grid as a whole; the columns marked read-only in Colunas_Itens keep their own
    // mark.
    Grade_Itens->Grid->setReadOnly(false);
    Grade_Itens->Grid->setFocus();
}

void TfrmLF_eCredAC_Simplificado::btnConfirmar_ItemClick()
{
    if (!Editando_Itens_)
        return;
    vx::ClientDataSet &t = Grade_Itens->Tabela;
    // A row still being typed in must be posted first, or its changes would not be among those
    // sent by applyUpdates.
    if (t.isEditing())
        t.post();
    // The result is the number of rows that failed. On any failure the method leaves before
    // closing the edit, so the corrections stay in the grid to be fixed or cancelled.
    if (t.applyUpdates(0) > 0) {
        vx::information(QStringLiteral("Impossível Efetuar Alterações!"));
        return;
    }
    Editando_Itens_ = false;
    Grade_Itens->Grid->setReadOnly(true);
    // Rereads the items from the server once they are saved; the buttons are updated afterwards,
    // since they look at the reloaded rows.
    Recarregar_Grades();
    Botoes_Itens();
}

void TfrmLF_eCredAC_Simplificado::btnCancelar_ItemClick()
{
    if (!Editando_Itens_)
        return;
    vx::ClientDataSet &t = Grade_Itens->Tabela;
    // Two steps are needed: cancel drops the row being typed in, and cancelUpdates drops the rows
    // already posted but not yet sent.
    if (t.isEditing())
        t.cancel();
    t.cancelUpdates();
    Editando_Itens_ = false;
    Grade_Itens->Grid->setReadOnly(true);
    Recarregar_Grades();
    Botoes_Itens();
}

void TfrmLF_eCredAC_Simplificado::btnGerar_ExcelClick()
{
    if (Editando() || Editando_Itens_ || !Registro_Atual())
        return;
    // The month is padded to two places: March 2015 gives eCredAC_Simplificado_03_2015.xlsx.
    const QString arquivo = vx::systemPath(QStringLiteral("eCredAC_Simplificado_%1_%2.xlsx")
                                               .arg(Inteiro("Mes"), 2, 10, QLatin1Char('0'))
                                               .arg(Inteiro("Ano")));
    {
        // The block ends the wait message once the workbook is saved, before the desktop opens the
        // file.
        Mensagem_Aguarde aguarde;
        vx::XlsxWorkbook pasta;
        Preencher_Planilha(pasta.addSheet());
        // The system folder may not exist yet on a new workstation.
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        pasta.save(arquivo);
    }
    Abrir_pelo_Desktop(QUrl::fromLocalFile(arquivo));
    vx::information(QStringLiteral("Arquivo gerado com sucesso!"));
}

// Lays the sheet out with the title in row 1, the headings in row 3 and the items from row 4, in
// columns A to U. It walks the grid's own dataset, so the rows come out in the order shown on
// screen.
void TfrmLF_eCredAC_Simplificado::Preencher_Planilha(vx::XlsxSheet &Planilha)
{
    using A = vx::XlsxAlign;
    Planilha.setName(QStringLiteral("eCredAC"));
    Planilha.setText(QStringLiteral("A1"), QStringLiteral("eCredAC - Simplificado %1/%2 - Arquivo Excel Gerado: %3")
                                               .arg(Inteiro("Mes"), 2, 10, QLatin1Char('0'))
                                               .arg(Inteiro("Ano"))
                                               .arg(vx::now().toString(QStringLiteral("dd/MM/yyyy hh:mm"))));
    Planilha.setFontSize(QStringLiteral("A1"), 12);
    Planilha.merge(QStringLiteral("A1:U1"));
    // These 21 headings and the 21 entries of colunas below are matched by position only; a column
    // added to one must be added to the other, and the ranges ending in U widened.
    const QStringList titulos{
        QStringLiteral("Terceiro"), QStringLiteral("Nota Fiscal"), QStringLiteral("CFOP"), QStringLiteral("Alíquota ICMS"),
        QStringLiteral("ICMS Base"), QStringLiteral("ICMS Valor"), QStringLiteral("ICMS Isento"), QStringLiteral("ICMS Outros"),
        QStringLiteral("Valor Total NF"), QStringLiteral("Cancelamento Integral"), QStringLiteral("Código do Enquadramento"),
        QStringLiteral("Crédito Estimado"), QStringLiteral("Crédito Acumulado Gerado"), QStringLiteral("ICMS Anexo"),
        QStringLiteral("ICMS Artigo"), QStringLiteral("ICMS Inciso"), QStringLiteral("ICMS Alínea"), QStringLiteral("ICMS Parágrafo"),
        QStringLiteral("ICMS Item"), QStringLiteral("ICMS Letra"), QStringLiteral("ICMS Observação")};
    for (int c = 0; c < titulos.size(); ++c)
        Planilha.setText(vx::XlsxWorkbook::address(3, c + 1), titulos[c]);
    Planilha.setBorders(QStringLiteral("A3:U3"));
    Planilha.setBold(QStringLiteral("A3:U3"));

    // Number formats in the workbook's invariant codes: the file shows them in the reader's locale.
    const QString taxa = QStringLiteral("#,##0.00_);(#,##0.00)");
    const QString reais = QStringLiteral("\"R$\" #,##0.00_);(\"R$\" #,##0.00)");
    // The format is a pointer to one of the two local texts above, which live as long as this
    // table. It also decides the cell type: with a format the cell is a number, without one a
    // text.
    struct Coluna {
        const char *Campo;
        const QString *Formato; // null: text
    };
    const std::array<Coluna, 21> colunas{{{"Nome_Fantasia", nullptr}, {"Numero_Documento", nullptr}, {"CFOP_NF", nullptr},
                                          {"Aliquota_ICMS", &taxa}, {"ICMS_Base", &reais}, {"ICMS_Valor", &reais},
                                          {"ICMS_Isento", &reais}, {"ICMS_Outros", &reais}, {"Valor_Total_NF", &reais},
                                          {"Cancelamento_Integral_no_Periodo", nullptr}, {"ICMS_Codigo_Enquadramento", nullptr},
                                          {"Credito_Estimado_ICMS", &reais}, {"Credito_Acumulado_Gerado_ICMS", &reais},
                                          {"ICMS_Anexo", nullptr}, {"ICMS_Artigo", nullptr}, {"ICMS_Inciso", nullptr},
                                          {"ICMS_Alinea", nullptr}, {"ICMS_Paragrafo", nullptr}, {"ICMS_Item", nullptr},
                                          {"ICMS_Letra", nullptr}, {"ICMS_Observacao", nullptr}}};
    vx::ClientDataSet &t = Grade_Itens->Tabela;
    // Starts on the heading row and is raised before each item, so the first item lands in row 4.
    int linha = 3;
    for (t.first(); !t.eof(); t.next()) {
        ++linha;
        for (int c = 0; c < int(colunas.size()); ++c) {
            const QString celula = vx::XlsxWorkbook::address(linha, c + 1);
            if (colunas[size_t(c)].Formato) {
                Planilha.setNumberFormat(celula, *colunas[size_t(c)].Formato);
                Planilha.setAlignment(celula, A::Right);
                // Written as a number, not as formatted text, so that the spreadsheet can add the
                // column up.
                Planilha.setNumber(celula, Campo_Valor(t, colunas[size_t(c)].Campo));
                continue;
            }
            // Index 2 is the CFOP; the format "@" marks the cell as text, so the spreadsheet does
            // not treat the code as a number.
            if (c == 2)
                Planilha.setNumberFormat(celula, QStringLiteral("@"));
            Planilha.setText(celula, Campo_Texto(t, colunas[size_t(c)].Campo));
        }
    }
    // The loop moved the cursor of the dataset behind the grid to its end; this brings it back to
    // the first item.
    t.first();
    // With no items linha is still 3, and the range would run backwards from row 4 to row 3.
    if (linha > 3)
        Planilha.setBorders(QStringLiteral("A4:U%1").arg(linha));
    Planilha.autoFitColumns();
}

void TfrmLF_eCredAC_Simplificado::btnGerar_ArquivoClick()
{
    // Needs a saved record, since the header and the 5325 records take their values from it.
    if (Editando() || Editando_Itens_ || !Registro_Atual())
        return;
    // A file without items is refused here, before the name is asked for or anything is created.
    if (!Existem_Itens()) {
        vx::information(QStringLiteral("Favor Processar antes de Gerar o Arquivo!!!"));
        return;
    }
    const QString nome = fneArquivo->text().trimmed();
    if (nome.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o arquivo a ser gerado"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma o processamento com os parâmetros informados ?")))
        return;
    {
        Mensagem_Aguarde aguarde;
        vx::TextFileOutput saida(QDir::fromNativeSeparators(nome));
        // The commit is reached only after all records are written; an exception on the way skips
        // it and the success message below.
        Escrever_Arquivo(saida);
        saida.commit();
    }
    vx::information(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso"));
}

// Writes the blocks in order and in a single pass. The order matters beyond the layout: each
// closing total reads the counters as they stand at that moment, so a record written after its
// block's total would not be counted there.
void TfrmLF_eCredAC_Simplificado::Escrever_Arquivo(vx::TextFileOutput &Saida)
{
    const vx::ClientDataSet &p = cdsLF_eCredAC_Simplificado;
    const int empresa = Inteiro("ID_Empresa"), ano = Inteiro("Ano"), mes = Inteiro("Mes");
    // The alias "I" must match the name given to the view in the three queries below, which all
    // share this condition.
    const QString periodo = Condicao_Periodo(empresa, ano, mes, QStringLiteral("I"));
    const QString provedor = QStringLiteral("dspVW_LF_eCredAC_Simplificado_Item");
    Arquivo_eCredAC arquivo(Saida);

    // Block 0: the company, its trading partners, the legal bases.
    const int terceiro = Retornar_Terceiro_Empresa_Atual();
    // The period is month and year together: March 2015 is written as 032015. The last field is
    // empty but still takes its place in this closed record.
    arquivo.Registro(QStringLiteral("0000"),
                     {QStringLiteral("LASIMCA"), QStringLiteral("01"), QString::number(Inteiro("Finalidade_Arquivo")),
                      QStringLiteral("%1%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano),
                      Remover_Acentos(Retornar_Razao_Social_Terceiro(terceiro)), Retornar_CNPJ_Empresa(empresa).trimmed(),
                      Remover_Pontuacao(Retornar_Inscricao_Estadual_Terceiro(terceiro)).trimmed(), Campo_Texto(p, "CNAE"),
                      Retornar_Codigo_Municipio_IBGE_Terceiro(terceiro).trimmed(), QString()},
                     true);
    arquivo.Registro(QStringLiteral("0001"), {QStringLiteral("0")}, false);

    // One row for each distinct third party among the period's items. Tax number, state
    // registration and municipality code are taken from the register only for country 55; for
    // others the query puts blanks and 9999999.
    vx::ClientDataSet participantes(QStringLiteral("cdsParticipantes"));
    Abrir_Tabela(participantes, QStringLiteral("SLF"), provedor,
                 QStringLiteral("Select Distinct T.CNPJ_CPF As Cod_Part, T.Razao_Social, P.Codigo_Pais_BACEN As Codigo_Pais,"
                                " Case When T.ID_Pais = 55 Then T.CNPJ_CPF Else '' End As CNPJ_CPF,"
                                " Case When T.ID_Pais = 55 Then T.Inscricao_Estadual Else '' End As Inscricao_Estadual,"
                                " Case When T.ID_Pais = 55 Then M.Codigo_Municipio_IBGE Else '9999999' End As Codigo_Municipio_IBGE,"
                                " T.Endereco, T.Numero, T.Complemento, T.Bairro, T.Tipo_de_Pessoa, T.CEP, T.DDD_Comercial,"
                                " T.Telefone_Comercial, E.Sigla_Estado, T.ID_Pais"
                                " From VW_LF_eCredAC_Simplificado_Item I Join PG_Terceiro T On T.ID_Terceiro = I.ID_Terceiro"
                                " Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado and M.ID_Municipio = T.ID_Municipio"
                                " Join PG_Pais P On P.ID_Pais = T.ID_Pais"
                                " Join PG_Estado E On E.ID_Pais = T.ID_Pais and E.Codigo_Estado = T.Codigo_Estado Where ")
                     + periodo);
    for (participantes.first(); !participantes.eof(); participantes.next()) {
        const vx::ClientDataSet &t = participantes;
        if (t.fieldByName(QStringLiteral("ID_Pais"))->asInteger() != 55) {
            QStringList campos{Remover_Acentos(Campo_Texto(t, "Cod_Part")), Remover_Acentos(Campo_Texto(t, "Razao_Social").trimmed()),
                               Remover_Acentos(Campo_Texto(t, "Codigo_Pais"))};
            for (int i = 0; i < 9; ++i)
                campos << QString();
            arquivo.Registro(QStringLiteral("0150"), campos, false);
            continue;
        }
        // The state registration is written only for person type "J"; for the others the field
        // stays empty and holds its position.
        const bool juridica = Campo_Texto(t, "Tipo_de_Pessoa").trimmed() == QLatin1String("J");
        arquivo.Registro(QStringLiteral("0150"),
                         {Remover_Acentos(Campo_Texto(t, "Cod_Part")), Remover_Acentos(Campo_Texto(t, "Razao_Social").trimmed()),
                          Remover_Acentos(Campo_Texto(t, "Codigo_Pais")), Remover_Acentos(Campo_Texto(t, "CNPJ_CPF")),
                          juridica ? Remover_Pontuacao(Campo_Texto(t, "Inscricao_Estadual")) : QString(),
                          Remover_Acentos(Campo_Texto(t, "Sigla_Estado")), Campo_Texto(t, "CEP"),
                          Remover_Acentos(Campo_Texto(t, "Endereco").trimmed()), Remover_Acentos(Campo_Texto(t, "Numero")),
                          Remover_Acentos(Campo_Texto(t, "Complemento").trimmed()), Remover_Acentos(Campo_Texto(t, "Bairro").trimmed()),
                          Remover_Acentos(Campo_Texto(t, "Codigo_Municipio_IBGE")),
                          Remover_Acentos(Campo_Texto(t, "DDD_Comercial") + Campo_Texto(t, "Telefone_Comercial"))},
                         false);
    }

    // The same columns that Codigo_Legal ranks, so each distinct combination arrives together with
    // the number that its items will quote.
    QString colunasEnquadramento = QStringLiteral("I.ICMS_Codigo_Enquadramento");
    for (const char *c : Colunas_Enquadramento)
        colunasEnquadramento += QStringLiteral(", I.") + QLatin1String(c);
    vx::ClientDataSet enquadramentos(QStringLiteral("cdsEnquadramentos"));
    Abrir_Tabela(enquadramentos, QStringLiteral("SLF"), provedor,
                 QStringLiteral("Select Distinct ") + colunasEnquadramento + QStringLiteral(", ") + Codigo_Legal(QStringLiteral("I"))
                     + QStringLiteral(" From VW_LF_eCredAC_Simplificado_Item I Where ") + periodo);
    for (enquadramentos.first(); !enquadramentos.eof(); enquadramentos.next()) {
        // Field order is the legal number, the code, then the eight texts in the order of
        // Colunas_Enquadramento, which differs from the ranking order: there the article comes
        // before the annex.
        QStringList campos{Campo_Texto(enquadramentos, "COD_LEGAL"), Campo_Texto(enquadramentos, "ICMS_Codigo_Enquadramento")};
        for (const char *c : Colunas_Enquadramento)
            campos << Campo_Texto(enquadramentos, c);
        arquivo.Registro(QStringLiteral("0300"), campos, false);
    }
    // The added 1 is this line itself, not yet counted: one 0001, three 0150 and two 0300 give 7.
    // The sum taken right after includes 0990 and gives the same 7.
    arquivo.Registro(QStringLiteral("0990"), {QString::number(arquivo.Soma({"0001", "0150", "0300"}) + 1)}, false);
    const int bloco0 = arquivo.Soma({"0001", "0150", "0300", "0990"});

    // Block 5: each item, with its return and its credit or its plain ICMS.
    arquivo.Registro(QStringLiteral("5001"), {QStringLiteral("0")}, false);
    // Each item with its invoice's species, its third party's code and its legal number. The left
    // joins keep items that have no matching invoice or third party. The ranking covers the same
    // period as the 0300 query, so the numbers agree.
    vx::ClientDataSet itens(QStringLiteral("cdsItens_Arquivo"));
    Abrir_Tabela(itens, QStringLiteral("SLF"), provedor,
                 QStringLiteral("Select I.*, N.ID_Especie, T.CNPJ_CPF As COD_Part, ") + Codigo_Legal(QStringLiteral("I"))
                     + QStringLiteral(" From VW_LF_eCredAC_Simplificado_Item I"
                                      " Left Join FA_Nota_Fiscal N On N.ID_Serie = Cast(I.Serie_Documento As Integer)"
                                      " and N.ID_Nota_Fiscal = I.Numero_Documento"
                                      " Left Join PG_Terceiro T On T.ID_Terceiro = I.ID_Terceiro Where ")
                     + periodo);
    // Start of a half-open month for the returns query: December 2015 runs from 1 December up to,
    // but not including, 1 January 2016, so times on the last day are covered.
    const QDate inicio(ano, mes, 1);
    for (itens.first(); !itens.eof(); itens.next()) {
        const vx::ClientDataSet &i = itens;
        const vx::Field *emissao = i.fieldByName(QStringLiteral("Data_de_Emissao"));
        // Every item gets this record, whichever branch follows. The third field is left empty and
        // keeps the document number in fourth place; a null issue date is also written as an empty
        // field.
        arquivo.Registro(QStringLiteral("5315"),
                         {emissao->isNull() ? QString() : Arquivo_SPED::Data(emissao->asDateTime().date()), Campo_Texto(i, "ID_Especie"),
                          QString(), Campo_Texto(i, "Numero_Documento"), Campo_Texto(i, "COD_Part"), Arquivo_SPED::Valor(Campo_Valor(i, "Valor_Total_NF")),
                          Arquivo_SPED::Valor(Campo_Valor(i, "Aliquota_ICMS")), Arquivo_SPED::Valor(Campo_Valor(i, "ICMS_Valor"))},
                         false);
        // Code 0 marks an item without a legal basis to quote: it gets one 5350 with its plain
        // base and tax, and the continue keeps it out of the 5320, 5325 and 5330 records.
        if (Campo_Texto(i, "ICMS_Codigo_Enquadramento").trimmed() == QLatin1String("0")) {
            arquivo.Registro(QStringLiteral("5350"),
                             {Arquivo_SPED::Valor(Campo_Valor(i, "ICMS_Base")), Arquivo_SPED::Valor(Campo_Valor(i, "ICMS_Valor"))}, false);
            continue;
        }
        // Looks for goods receipts of the same month whose items refer back to this invoice. The
        // grouping folds the many items of one returned invoice into a single row.
        if (Campo_Texto(i, "Cancelamento_Integral_no_Periodo") == QLatin1String("S")) {
            vx::ClientDataSet devolucoes(QStringLiteral("cdsDevolucoes"));
            Abrir_Tabela(devolucoes, QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"),
                         QStringLiteral("Select R.Data_Emissao_NF_Receb, R.ID_Especie, R.Serie_Nota_Fiscal_Receb, R.Nota_Fiscal_Receb,"
                                        " Sum(RI.ICMS_Base_Receb_Item) As ICMS_Base"
                                        " From CO_Recebimento R Join CO_Recebimento_Item RI On RI.ID_Recebimento = R.ID_Recebimento"
                                        " Where R.ID_Empresa = %1 and R.ID_Status_Recebimento = 2 and R.Data_Entrada_NF_Receb >= %2"
                                        " and R.Data_Entrada_NF_Receb < %3 and RI.ID_Serie_NF_Saida = %4 and RI.ID_Nota_Fiscal_Saida = %5"
                                        " Group By R.Data_Emissao_NF_Receb, R.ID_Especie, R.Serie_Nota_Fiscal_Receb, R.Nota_Fiscal_Receb")
                             .arg(vx::sqlNumber(empresa), vx::sqlDate(inicio), vx::sqlDate(inicio.addMonths(1)),
                                  vx::sqlNumber(Campo_Texto(i, "Serie_Documento").trimmed().toInt()),
                                  vx::sqlNumber(i.fieldByName(QStringLiteral("Numero_Documento"))->asInteger())));
            // The record has room for one return, so it is written only when exactly one is found.
            // With none or several the item goes on to its 5325 without a 5320.
            if (devolucoes.recordCount() == 1) {
                devolucoes.first();
                const vx::Field *data = devolucoes.fieldByName(QStringLiteral("Data_Emissao_NF_Receb"));
                arquivo.Registro(QStringLiteral("5320"),
                                 {data->isNull() ? QString() : Arquivo_SPED::Data(data->asDateTime().date()), Campo_Texto(devolucoes, "ID_Especie"),
                                  Campo_Texto(devolucoes, "Serie_Nota_Fiscal_Receb"), Campo_Texto(devolucoes, "Nota_Fiscal_Receb")},
                                 true);
            }
        }
        const QString taxa = QStringLiteral("########0.0000");
        // The IVA and the average percentage come from the parameter record, with four decimals,
        // and are the same for all items; the legal number and the two credits belong to the item.
        arquivo.Registro(QStringLiteral("5325"),
                         {Campo_Texto(i, "COD_LEGAL"), Arquivo_SPED::Valor(Campo_Valor(p, "IVA"), taxa),
                          Arquivo_SPED::Valor(Campo_Valor(p, "Perc_Medio_Credito_Imposto"), taxa),
                          Arquivo_SPED::Valor(Campo_Valor(i, "Credito_Estimado_ICMS")), Arquivo_SPED::Valor(Campo_Valor(i, "Credito_Acumulado_Gerado_ICMS"))},
                         false);
        arquivo.Registro(QStringLiteral("5330"), {Arquivo_SPED::Valor(Campo_Valor(i, "ICMS_Base")), Arquivo_SPED::Valor(Campo_Valor(i, "ICMS_Valor"))},
                         true);
    }
    // Same rule as 0990: the 1 added stands for this line, which is counted only once written. A
    // new record code in this block has to join both sums and the list of the 9900 lines.
    arquivo.Registro(QStringLiteral("5990"), {QString::number(arquivo.Soma({"5001", "5315", "5320", "5325", "5330", "5350"}) + 1)}, true);
    const int bloco5 = arquivo.Soma({"5001", "5315", "5320", "5325", "5330", "5350", "5990"});

    // Block 9: the count of every record code, always the same fifteen lines.
    arquivo.Registro(QStringLiteral("9001"), {QStringLiteral("0")}, false);
    // Twelve lines, one for each code written so far. A code without records is listed with 0, and
    // 9001 already counts 1 because it was written just above.
    for (const char *c : {"0000", "0001", "0150", "0300", "0990", "5001", "5315", "5320", "5325", "5330", "5350", "9001"})
        arquivo.Registro(QStringLiteral("9900"), {QLatin1String(c), QString::number(arquivo.Total(QLatin1String(c)))}, false);
    // The twelve lines above plus these three make 15. They are fixed numbers because they state
    // counts of records not yet written; a code added to the loop means raising the 15 as well.
    arquivo.Registro(QStringLiteral("9900"), {QStringLiteral("9900"), QStringLiteral("15")}, false);
    arquivo.Registro(QStringLiteral("9900"), {QStringLiteral("9990"), QStringLiteral("1")}, false);
    arquivo.Registro(QStringLiteral("9900"), {QStringLiteral("9999"), QStringLiteral("1")}, false);
    // With one 9001 and fifteen 9900, plus this line, the figure is 17.
    arquivo.Registro(QStringLiteral("9990"), {QString::number(arquivo.Soma({"9001", "9900"}) + 1)}, false);
    const int bloco9 = arquivo.Soma({"9001", "9900", "9990"});
    arquivo.Registro(QStringLiteral("9999"), {QString::number(bloco0 + bloco5 + bloco9 + 1)}, false);
}

// Registers the window under the text name by which the registry opens windows, as the item grid's
// double click does with the invoice window.
void registerWindows_UfrmLF_eCredAC_Simplificado()
{
    vx::registerWindow<TfrmLF_eCredAC_Simplificado>(QStringLiteral("TfrmLF_eCredAC_Simplificado"));
}
