/*
 * Lets the user choose a period, the companies and the declaration codes, then writes the EFD
 * Contribuições text file block by block. A click on the process button fixes the list of
 * companies, checks and stores the codes, and hands a callback to the SPED helper, which leads to
 * Gerar_Arquivo walking the block table. The block writers share the form's datasets and the
 * members set before the walk, so the selects depend on that order. Static functions build the SQL
 * text, and the Selecionar methods run it into a dataset whose current row feeds the next step.
 * Block 9 closes the file by counting what was written before it.
 */
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital.h"

#include "platform/dataset/Field.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace Efd_Contribuicoes {

// A combo of its own group; the user may type a text of his own, of which only the leading
// characters count.
QComboBox *opcao(vx::FormBuilder &form, const QString &grupo, const QString &titulo, const QString &nome, const QStringList &itens)
{
    auto g = form.group(grupo, titulo);
    auto *c = g.add(nome, new QComboBox, titulo);
    // Because the text is editable it may match none of the items, so the choice must be read from
    // the text through codigo() and not from the current index.
    c->setEditable(true);
    c->addItems(itens);
    // The first item is preselected, so an untouched combo already yields that item's code.
    c->setCurrentIndex(0);
    return c;
}

// Cuts first and trims afterwards: "01 - Sociedade Cooperativa" with size 2 gives "01". A leading
// space counts as one of the characters, so a typed " 1" with size 1 comes out empty and is
// treated as not informed.
QString codigo(const QComboBox *c, int tamanho) { return c->currentText().left(tamanho).trimmed(); }

} // namespace Efd_Contribuicoes

// Binds the datasets, builds the widgets and fills the block table. Nothing is read from the
// server for the file here; the selects run only once processing starts.
TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins(QWidget *owner) : QDialog(owner)
{
    using namespace Efd_Contribuicoes;
    setObjectName(QStringLiteral("frmLF_Escrituracao_Fiscal_Digital_PIS_Cofins"));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - Contribuições"));
    // One row for each dataset, with the module and the provider it is bound to. Several datasets
    // share a provider, such as dspLF_Mercadoria, yet each keeps its own rows, so one select can
    // stay open while another runs.
    const struct {
        vx::ClientDataSet *ds;
        const char *modulo, *provider;
    } conjuntos[] = {
        {&cdsPG_Empresa, "Geral", "dspPG_Empresa"},
        {&cdsPG_Terceiro, "Geral", "dspPG_Terceiro"},
        {&cdsPG_Unidade, "Geral", "dspPG_Unidade"},
        {&cdsPG_Entrada_Saida, "Geral", "dspPG_Entrada_Saida"},
        {&cdsPG_Centro_Custo, "Geral", "dspPG_Centro_Custo"},
        {&cdsLF_Mercadoria, "SLF", "dspLF_Mercadoria"},
        {&cdsFA_Nota_Fiscal_Texto, "SFA", "dspFA_Nota_Fiscal_Texto"},
        {&cdsFA_Nota_Fiscal_Item, "SFA", "dspFA_Nota_Fiscal_Item"},
        {&cdsFA_Nota_Fiscal_Dados_Importacao, "SFA", "dspFA_Nota_Fiscal_Dados_Importacao"},
        {&cdsConsolidacao_NFe, "SFA", "dspFA_Nota_Fiscal_Item"},
        {&cdsCO_Recebimento, "SCO", "dspCO_Recebimento"},
        {&cdsCO_Recebimento_Item, "SCO", "dspCO_Recebimento_Item"},
        {&cdsCT_Lancamento, "SCT", "dspCT_Lancamento"},
        {&cdsCT_Plano_Conta, "SCT", "dspCT_Plano_Conta"},
        {&cdsDetalhamento_Consolidacao_Operacoes_Vendas_PIS, "SLF", "dspLF_Mercadoria"},
        {&cdsDetalhamento_Consolidacao_Operacoes_Vendas_COFINS, "SLF", "dspLF_Mercadoria"},
        {&cdsNotas_Fiscais_Eletronicas_Vendas, "SLF", "dspLF_Mercadoria"},
        {&cdsConsolidacao_NFe_Detalhe_PIS, "SLF", "dspLF_Mercadoria"},
        {&cdsConsolidacao_NFe_Detalhe_COFINS, "SLF", "dspLF_Mercadoria"},
        {&cdsComplemento_Documento_Operacao_Importacao, "SLF", "dspLF_Mercadoria"},
        {&cdsReceita_Bruta_Mensal_Rateio_Credito_Comum, "SLF", "dspLF_Mercadoria"},
    };
    // The datasets must be bound to the main window's connection before a select is opened on
    // them, so frmMain has to exist when this dialog is created.
    for (const auto &c : conjuntos)
        c.ds->bind(frmMain->Conexao(), QString::fromLatin1(c.modulo), QString::fromLatin1(c.provider));

    vx::FormBuilder form(this);
    {
        auto g = form.group(QStringLiteral("gbArquivo_a_Ser_Gerado"), QStringLiteral("Arquivo a ser gerado"));
        fneArquivo_a_Ser_Gerado = g.add(QStringLiteral("fneArquivo_a_Ser_Gerado"), new vx::DirectoryEdit, QStringLiteral("Arquivo a ser gerado"));
        // The editor is switched to choosing a file to save, with Txt as the extension, although
        // the widget's class is a directory editor.
        fneArquivo_a_Ser_Gerado->setSaveFile(QStringLiteral("Arquivo de Geração da Escrituração Fiscal Digital - EFD"), QStringLiteral("Txt"),
                                             QStringLiteral("Arquivo TXT (*.TXT)"));
        // Room for 48 wide letters in the current font, so a long path stays readable whatever
        // font is in use.
        fneArquivo_a_Ser_Gerado->lineEdit()->setMinimumWidth(fneArquivo_a_Ser_Gerado->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('W'))));
    }
    {
        auto g = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período a processar"));
        auto linha = g.row();
        edtPeriodo_Inicial = linha.field(QStringLiteral("Inicial"), QStringLiteral("edtPeriodo_Inicial"), new vx::DBDateEdit());
        edtPeriodo_Final = linha.field(QStringLiteral("Final"), QStringLiteral("edtPeriodo_Final"), new vx::DBDateEdit());
        linha.stretch();
        cbTodas_Filiais = linha.add(QStringLiteral("cbTodas_Filiais"), new QCheckBox(QStringLiteral("Todas as Filiais")));
        // Starts with the whole group selected; unticking it limits the file to the current
        // company.
        cbTodas_Filiais->setChecked(true);
    }
    // The row is kept in a named variable because opcao() takes its builder by non-const
    // reference, which a temporary could not bind to.
    auto linha1 = form.row();
    cboxTipo_de_Escrituracao = opcao(linha1, QStringLiteral("gbTipo_de_Escrituracao"), QStringLiteral("Tipo de Escrituração"),
                                     QStringLiteral("cboxTipo_de_Escrituracao"), {QStringLiteral("0 - Original"), QStringLiteral("1 - Retificadora")});
    cboxIndicador_Situacao_Especial =
        opcao(linha1, QStringLiteral("gbIndicador_Situacao_Especial"), QStringLiteral("Indicador Situação Especial"),
              QStringLiteral("cboxIndicador_Situacao_Especial"),
              {QStringLiteral("0 - Abertura"), QStringLiteral("1 - Cisão"), QStringLiteral("2 - Fusão"), QStringLiteral("3 - Incorporação"),
               QStringLiteral("4 - Encerramento")});
    auto linha2 = form.row();
    cboxIndicador_Natureza_Pessoa_Juridica =
        opcao(linha2, QStringLiteral("gbIndicador_Natureza_Pessoa_Juridica"), QStringLiteral("Indicador Natureza Pessoa Jurídica"),
              QStringLiteral("cboxIndicador_Natureza_Pessoa_Juridica"),
              {QStringLiteral("00 - Sociedade Empresária em Geral"), QStringLiteral("01 - Sociedade Cooperativa"),
               QStringLiteral("02 - Entidade sujeita ao PIS/PASEP Exclusivamente")});
    cboxIndicador_Atividade = opcao(linha2, QStringLiteral("gbIndicador_Atividade"), QStringLiteral("Indicador Atividade"),
                                    QStringLiteral("cboxIndicador_Atividade"),
                                    {QStringLiteral("0 - Industrial ou equiparado a Industrial"), QStringLiteral("1 - Prestador de Serviços"),
                                     QStringLiteral("2 - Atividade de Comércio"), QStringLiteral("3 - Atividade Financeira"),
                                     QStringLiteral("4 - Atividade Imobiliária"), QStringLiteral("9 - Outros")});
    cboxCodigo_Indicador_Incidencia_Tributaria_Periodo =
        opcao(form, QStringLiteral("gbCodigo_Indicador_Incidencia_Tributaria_Periodo"), QStringLiteral("Indicador Incidência Tributária no Período"),
              QStringLiteral("cboxCodigo_Indicador_Incidencia_Tributaria_Periodo"),
              {QStringLiteral("1 - Escrituração Operações com incidência exclusivamente no regime não-cumulativo"),
               QStringLiteral("2 - Escrituração Operações com incidência exclusivamente no regime cumulativo"),
               QStringLiteral("3 - Escrituração Operações com incidência nos regimes não cumulativo e cumulativo")});
    cbox_Regime_Apuracao_Contribuicao_Social_e_Apropriacao_Credito =
        opcao(form, QStringLiteral("gb_Regime_Apuracao_Contribuicao_Social_e_Apropriacao_Credito"),
              QStringLiteral("Regime de Apuração da Contribuição Social e Apropriação de Crédito"),
              QStringLiteral("cbox_Regime_Apuracao_Contribuicao_Social_e_Apropriacao_Credito"),
              {QStringLiteral("1 - Método de Apropriação Direta"), QStringLiteral("2 - Método de Rateio Proporcional (Receita Bruta)")});
    cboxIndicador_Tipo_Contribuicao_Apurada_Periodo =
        opcao(form, QStringLiteral("gbIndicador_Tipo_Contribuicao_Apurada_Periodo"),
              QStringLiteral("Indicador do Tipo de Contribuição Apurada no período"), QStringLiteral("cboxIndicador_Tipo_Contribuicao_Apurada_Periodo"),
              {QStringLiteral("1 - Apuração da Contribuição Exclusivamente a Alíquota Básica"),
               QStringLiteral("2 - Apuração da Contribuição a Alíquotas Específicas")});
    // The first item is blank on purpose: with the combo untouched Criterio_Escrituracao is empty,
    // and Verificar_Parametros accepts that. The other codes are demanded, this one is not.
    cboxgbIndicador_Criterio_Escrituracao =
        opcao(form, QStringLiteral("gbIndicador_Criterio_Escrituracao"), QStringLiteral("Indicador do Critério de Escrituração e Apuração"),
              QStringLiteral("cboxgbIndicador_Criterio_Escrituracao"),
              {QString(), QStringLiteral("1 - Regime de Caixa - Escrituração Consolidada"),
               QStringLiteral("2 - Regime de Competência - Escrituração Consolidada"),
               QStringLiteral("9 - Regime de Competência - Escrituração Detalhada")});
    // The stretch comes before the button, which pushes the button to the far end of the row.
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });

    using T = TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins;
    // The order of this table is the order of the blocks in the file. Block 9 must stay last,
    // since its totals cover the lines written by the blocks before it. A new block needs a row
    // here to be written, and its record codes in Registros_Bloco_9 to be totalled.
    Blocos = {{u'0', &T::Escrever_Bloco_0},           {u'A', &T::Escrever_Bloco_A},           {u'C', &T::Escrever_Bloco_C},           {u'D', &T::Escrever_Bloco_D},
              {u'F', &T::Escrever_Bloco_F}, {u'M', &T::Escrever_Bloco_M}, {u'1', &T::Escrever_Bloco_1}, {u'9', &T::Escrever_Bloco_9}};
}

QString TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Versao_do_Layout(const QDate &Inicio)
{
    // The change is decided by the first day of the period alone: a period starting on 2012-06-30
    // gives "002" and one starting on 2012-07-01 gives "003", whatever its last day is.
    return Inicio >= QDate(2012, 7, 1) ? QStringLiteral("003") : QStringLiteral("002");
}

QString TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Sentenca_Empresas_do_Grupo(int Empresa)
{
    // The inner select finds the group of the given company and the outer one lists the companies
    // with that same group, the given one included. A null group equals nothing in SQL, so a
    // company without one yields no rows at all. The select comes back inside its own brackets.
    return QStringLiteral("(Select ID_Empresa  From PG_Empresa  Where ID_Empresa_Grupo = (Select ID_Empresa_Grupo  From PG_Empresa  Where ID_Empresa = ")
           + vx::sqlNumber(Empresa) + QStringLiteral("))");
}

// Checks the form in a fixed order and stops at the first refusal with a message. It also has a
// second job: it copies the combo codes into the members that the run reads later, so it must be
// called before Gerar_Arquivo. The codes are stored even when a later check refuses the form.
bool TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Verificar_Parametros()
{
    using namespace Efd_Contribuicoes;
    // Shows the message and returns false, so each check can refuse the form in a single return
    // statement.
    const auto recusar = [](const QString &mensagem) {
        vx::information(mensagem);
        return false;
    };
    if (fneArquivo_a_Ser_Gerado->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o arquivo a ser gerado!"));
    // The emptiness test must come before the comparison below, which needs two real dates.
    if (edtPeriodo_Inicial->isEmpty() || edtPeriodo_Final->isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o período de geração do arquivo"));
    // Only an end before the start is refused; a period of a single day, with both dates equal,
    // passes.
    if (edtPeriodo_Final->date() < edtPeriodo_Inicial->date())
        return recusar(QStringLiteral("Período selecionado inválido"));
    // The sizes follow the width of the code at the start of each item: two characters for the
    // nature of the legal entity, as in "00", and one for the others.
    Tipo_Escrituracao = codigo(cboxTipo_de_Escrituracao, 1);
    Situacao_Especial = codigo(cboxIndicador_Situacao_Especial, 1);
    Natureza_Pessoa_Juridica = codigo(cboxIndicador_Natureza_Pessoa_Juridica, 2);
    Atividade = codigo(cboxIndicador_Atividade, 1);
    Incidencia_Tributaria = codigo(cboxCodigo_Indicador_Incidencia_Tributaria_Periodo, 1);
    Apropriacao_Credito = codigo(cbox_Regime_Apuracao_Contribuicao_Social_e_Apropriacao_Credito, 1);
    Tipo_Contribuicao = codigo(cboxIndicador_Tipo_Contribuicao_Apurada_Periodo, 1);
    Criterio_Escrituracao = codigo(cboxgbIndicador_Criterio_Escrituracao, 1);
    // The table points at the members filled just above, so it must stay below those assignments.
    // Its order decides which message the user sees when several codes are empty.
    // Criterio_Escrituracao is left out because its blank choice is allowed.
    const struct {
        const QString *codigo;
        const char *mensagem;
    } opcoes[] = {
        {&Apropriacao_Credito, "Obrigatório informar Indicador do Método de Apropriação de Crédito (Regime não-cumulativo"},
        {&Tipo_Contribuicao, "Obrigatório informar Indicador do Tipo de Contribuição Apurada no Período"},
        {&Tipo_Escrituracao, "Obrigatório informar o Tipo de Escrituração"},
        {&Situacao_Especial, "Obrigatório informar o Indicador da Situação Especial"},
        {&Natureza_Pessoa_Juridica, "Obrigatório informar a Natureza da Pessoa Jurídica"},
        {&Atividade, "Obrigatório informar o Indicador de Atividade"},
    };
    for (const auto &o : opcoes)
        if (o.codigo->isEmpty())
            return recusar(QString::fromUtf8(o.mensagem));
    // Cleared on each run, so that the receipt number of an earlier rectifying file does not stay
    // behind when the next file is an original one.
    Numero_Recibo_Anterior.clear();
    // Only a rectifying file, code 1, asks for the earlier receipt. Cancelling the prompt gives an
    // empty number and does not stop the processing.
    if (Tipo_Escrituracao == QLatin1String("1"))
        Numero_Recibo_Anterior = vx::inputBox(QStringLiteral("Número do Recibo"), QStringLiteral("Informe o número do Recibo da Escrituração anterior"),
                                              QString())
                                     .value_or(QString());
    // Tested apart from the table and after the prompt, so with this code empty the user is asked
    // for the receipt number first and sees the refusal afterwards.
    if (Incidencia_Tributaria.isEmpty())
        return recusar(QStringLiteral("Obrigatório informar Código Indicador da Incidência Tributária no período"));
    return true;
}

// Runs one whole generation: confirmation, list of companies, check of the form, then the file.
// The company list is built before the check, so it is replaced even when the form is then
// refused.
void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::btnProcessarClick()
{
    if (!vx::confirm(QStringLiteral("Confirma o processamento com os parâmetros informados ?")))
        return;
    // The checkbox decides between the companies of the current company's group and the current
    // company alone. Either way the result is plain SQL list text, ready to go between the
    // brackets of an In.
    if (cbTodas_Filiais->isChecked()) {
        Abrir_Tabela(cdsPG_Empresa, QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"), Sentenca_Empresas_do_Grupo(frmMain->Empresa_Atual));
        QStringList ids;
        // Turns the rows into text such as "1, 2, 5". The ids are copied out because cdsPG_Empresa
        // is opened again with another select by Selecionar_Empresas.
        for (cdsPG_Empresa.first(); !cdsPG_Empresa.eof(); cdsPG_Empresa.next())
            ids << QString::number(cdsPG_Empresa.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
        Empresas_a_Serem_Filtradas = ids.join(QStringLiteral(", "));
    } else {
        Empresas_a_Serem_Filtradas = QString::number(frmMain->Empresa_Atual);
    }
    if (!Verificar_Parametros())
        return;
    // The helper receives the trimmed path and a callback, and the callback writes to the path the
    // helper passes in. Gerar_Arquivo must therefore use its argument and not read the field
    // again.
    Gerar_Arquivo_SPED(*this, fneArquivo_a_Ser_Gerado->text().trimmed(), [this](const QString &Caminho) { Gerar_Arquivo(Caminho); });
}

// Sets the members that depend on the period, then lets each block write itself in table order to
// one shared Arquivo_SPED. That object carries the line counts from block to block, which is why
// one instance serves the whole file.
void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Gerar_Arquivo(const QString &Caminho)
{
    Periodo_Inicial = edtPeriodo_Inicial->date();
    Periodo_Final = edtPeriodo_Final->date();
    vx::TextFileOutput saida(Caminho);
    Arquivo_SPED arquivo(saida);
    // Must be set before the blocks run, because Selecionar_Itens_Documento uses these zeros to
    // pad the product codes. It depends on the start of the period, so it comes after
    // Periodo_Inicial.
    Zeros_a_Esquerda_Produto = Arquivo_SPED::Zeros_a_Esquerda_Produto(Periodo_Inicial);
    Mensagem_Aguarde aguarde;
    // With the cash basis consolidated the file has no document blocks.
    const bool sem_documentos = Criterio_Escrituracao == QLatin1String("2");
    // Skipped blocks write nothing, not even their opening record. Block 9 still lists their
    // records, with whatever total Arquivo holds for them.
    for (const Bloco &b : Blocos) {
        if (sem_documentos && (b.Letra == u'A' || b.Letra == u'C' || b.Letra == u'D'))
            continue;
        // Tests that the table row has a writer before calling it; the form itself is passed as
        // the first argument.
        if (b.Escrever)
            b.Escrever(*this, arquivo);
    }
    // Comes after the last block, so an exception thrown by one of them leaves the method before
    // the output is committed.
    saida.commit();
}

// ---- Blocks F, M, 1 (no data) and 9

void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Escrever_Bloco_F(Arquivo_SPED &Arquivo)
{
    // The single field 1 tells the reader that the block has no data, where 9001 below carries 0
    // because block 9 does have lines. The block is opened and closed even so.
    Arquivo.Escrever_Registro(QStringLiteral("F001"), {QStringLiteral("1")});
    Arquivo.Encerrar_Bloco(u'F', 9);
}

void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Escrever_Bloco_M(Arquivo_SPED &Arquivo)
{
    // As in block F, an opening record with the indicator 1 and then the close, with no record
    // between them.
    Arquivo.Escrever_Registro(QStringLiteral("M001"), {QStringLiteral("1")});
    Arquivo.Encerrar_Bloco(u'M', 9);
}

void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Escrever_Bloco_1(Arquivo_SPED &Arquivo)
{
    // Here the block's letter is the digit 1, so the opening record is 1001 and the block is
    // closed with the character '1', not the number.
    Arquivo.Escrever_Registro(QStringLiteral("1001"), {QStringLiteral("1")});
    Arquivo.Encerrar_Bloco(u'1', 9);
}

// The 94 record codes that get a 9900 line, in the order those lines are written. The text is
// split once, on the first call, and the same list is returned by reference afterwards. A code
// missing here gets no total in block 9, so a block that starts writing a new record needs it
// added. 9900, 9990 and 9999 are absent because Escrever_Bloco_9 adds their lines itself.
const QStringList &TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Registros_Bloco_9()
{
    static const QStringList registros = QStringLiteral(
        "0000 0001 0100 0110 0111 0140 0150 0190 0200 0205 0400 0450 0500 0600 0990 A001 A010 A100 A110 A111 A120 A170 A990 C001 C010 C100 "
        "C110 C120 C170 C180 C181 C185 C190 C191 C195 C199 C500 C501 C505 C990 D001 D010 D100 D101 D105 D500 D501 D505 D990 F001 F010 "
        "F100 F111 F120 F129 F130 F139 F150 F200 F205 F210 F211 F600 F700 F800 F990 M001 M100 M105 M110 M200 M210 M211 M220 M230 M300 "
        "M350 M400 M410 M500 M505 M510 M600 M610 M611 M620 M630 M700 M800 M810 M990 1001 1990 9001")
                                             .split(QLatin1Char(' '));
    return registros;
}

// Writes the totals of the file. The counters of Arquivo are read while the block is being
// written, so the order of these lines is part of the result, and nothing may be written after
// 9999.
void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Escrever_Bloco_9(Arquivo_SPED &Arquivo)
{
    // Written before the loop because 9001 is itself in the list, and its total has to include
    // this line.
    Arquivo.Escrever_Registro(QStringLiteral("9001"), {QStringLiteral("0")});
    const QStringList &registros = Registros_Bloco_9();
    // A record that was never written still gets its line, with the total Arquivo returns for it.
    // The argument is evaluated before the line is written, so no line affects its own figure.
    for (const QString &r : registros)
        Arquivo.Escrever_Registro(QStringLiteral("9900"), {r, QString::number(Arquivo.Total_Registro(r))});
    // The 9900 lines count themselves with the three below; 9990 counts block 9 with 9999.
    const int linhas_9900 = Arquivo.Total_Registro(QStringLiteral("9900")) + 3;
    // With the 94 codes of the list, 94 lines of 9900 exist after the loop and three follow, for
    // 9900, 9990 and 9999, so this one reports 97. Adding another fixed 9900 line means raising
    // the 3 above.
    Arquivo.Escrever_Registro(QStringLiteral("9900"), {QStringLiteral("9900"), QString::number(linhas_9900)});
    Arquivo.Escrever_Registro(QStringLiteral("9900"), {QStringLiteral("9990"), QStringLiteral("1")});
    Arquivo.Escrever_Registro(QStringLiteral("9900"), {QStringLiteral("9999"), QStringLiteral("1")});
    // At this point block 9 holds 9001, the 94 lines of the loop and the three fixed ones, 98 in
    // all. The 2 adds this record and 9999, giving 100.
    Arquivo.Escrever_Registro(QStringLiteral("9990"), {QString::number(Arquivo.Total_Linhas_Bloco(u'9') + 2)});
    // The total is taken before the line is written, so the 1 stands for 9999 itself.
    Arquivo.Escrever_Registro(QStringLiteral("9999"), {QString::number(Arquivo.Total_Linhas() + 1)});
}

// ---- The selects of the blocks

QString TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Sentenca_Empresas(const QString &Empresas)
{
    // The inner joins also act as filters: a company appears only if it is registered as its own
    // third party, with the same CNPJ and company id, and has a municipality and a state that
    // match. The SUFRAMA number comes from that third party. Companies not marked 'S' as available
    // are dropped, even when their id is in the list.
    return QStringLiteral(
               "Select A.Nome_Fantasia_Empresa, A.Razao_Social_Empresa, A.CNPJ_Empresa, E.Sigla_Estado, A.Inscricao_Estadual_Empresa,"
               " M.Codigo_Municipio_IBGE, A.Inscricao_Municipal_Empresa, T.Nr_Inscricao_SUFRAMA, A.ID_Empresa"
               "  From PG_Empresa A"
               "  Inner Join PG_Terceiro T On T.CNPJ_CPF = A.CNPJ_Empresa and T.ID_Empresa = A.ID_Empresa"
               "  Inner Join PG_Municipio M On M.ID_Pais = A.ID_Pais and M.Codigo_Estado = A.Codigo_Estado and M.ID_Municipio = A.ID_Municipio"
               "  Inner Join PG_Estado E On E.ID_Pais = A.ID_Pais and E.Codigo_Estado = A.Codigo_Estado"
               "  Where A.ID_Empresa In (")
           + Empresas + QStringLiteral(")    and A.Empresa_Disponivel = 'S'");
}

void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Selecionar_Empresas()
{
    // Replaces the rows btnProcessarClick left in the same dataset. That is harmless to the
    // filter, since the ids were already joined into text.
    Reabrir_Tabela(cdsPG_Empresa, Sentenca_Empresas(Empresas_a_Serem_Filtradas));
}

namespace Efd_Contribuicoes {

// The receipt of the book row's third party by the printed number and emission date.
const QString kRecebimento_do_Documento = QStringLiteral(
    " R2.ID_Empresa = A.ID_Empresa and R2.ID_Terceiro = A.ID_Terceiro and R2.Nota_Fiscal_Receb = A.NF_Numero"
    " and R2.Data_Emissao_NF_Receb = A.Data_de_Emissao and R2.ID_Status_Recebimento = 2");

// Takes the highest payment condition among the matching receipts and falls back on the invoice's.
// Max over no rows is null, which is what lets IsNull move on. The text relies on the aliases A
// and N of the enclosing select, and must be defined after kRecebimento_do_Documento, because
// globals of one source file are initialised in order.
const QString kCondicao_Pagamento = QStringLiteral("IsNull((Select Max(R2.ID_Condicao_Pagamento) From CO_Recebimento R2 Where")
                                    + kRecebimento_do_Documento + QStringLiteral("), N.ID_Condicao_Pagamento)");

// Value of the goods returned: the receipt's returns first, then the invoice's. Sum over no rows
// gives null and not zero, so a document without returns ends as null, and a test such as 0 < null
// falls to the Else branch. It needs the aliases R and N around it.
const QString kRetorno = QStringLiteral(
    "IsNull((Select Sum(RR.Valor_Mercadoria_Retorno) From CO_Recebimento_Retorno RR Where RR.ID_Recebimento = R.ID_Recebimento),"
    " (Select Sum(IsNull(NR.Valor_Mercadoria_Retorno, 0)) From FA_Nota_Fiscal_Retorno NR"
    " Where NR.ID_Serie = N.ID_Serie and NR.ID_Nota_Fiscal = N.ID_Nota_Fiscal))");

// IND_PGTO follows the payment condition: 2 without one.
const QString kGrupo_Documento = QStringLiteral(
    "ID_Empresa, IND_EMIT, Numero_Documento, COD_MOD, Serie_Documento, IND_OPER, COD_SIT, COD_PART, Tipo_de_Documento, ID_Terceiro,"
    " ID_Entrada_Saida, ID_Condicao_Pagamento, Chave_Acesso_NFE, NF_Serie, NF_Numero, Data_de_Emissao, Data_de_Entrada_ou_Saida,"
    " Codigo_Texto, IND_FRT");

// The document's PIS or COFINS: an invoice's is the sum of its items', a receipt's its own.
QString imposto_documento(bool PIS)
{
    // When the book row has no invoice, or the items hold no value, the sum is null and the
    // receipt's own total is taken, or 0 without one. The expression needs the aliases N and R of
    // the enclosing select.
    return PIS ? QStringLiteral("IsNull((Select Sum(NI.PIS_Valor_Item_Fat) From FA_Nota_Fiscal_Item NI Where NI.ID_Serie = N.ID_Serie"
                                " and NI.ID_Nota_Fiscal = N.ID_Nota_Fiscal), IsNull(R.PIS_Valor_Total_Receb, 0)) as VL_PIS")
               : QStringLiteral("IsNull((Select Sum(NI.COFINS_Valor_Item_Fat) From FA_Nota_Fiscal_Item NI Where NI.ID_Serie = N.ID_Serie"
                                " and NI.ID_Nota_Fiscal = N.ID_Nota_Fiscal), IsNull(R.COFINS_Valor_Total_Receb, 0)) as VL_COFINS");
}

} // namespace Efd_Contribuicoes

// Builds one row per fiscal document from the tax book in two layers. The inner select gives one
// row per book row with the codes already worked out; the outer one groups them by document and
// adds up the amounts. Modelos goes as it is between the brackets of an In, so the caller must
// pass a valid SQL list with its own quotes.
QString TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Sentenca_Documentos_Fiscais(const QString &Modelos, int ID_Empresa, const QString &Empresas,
                                                                                 const QDate &Inicio, const QDate &Fim)
{
    using namespace Efd_Contribuicoes;
    // A positive ID_Empresa narrows the select to that company and Empresas is then ignored; with
    // 0 or less the whole list applies, as in A.ID_Empresa In (1, 2, 5).
    const QString empresas = ID_Empresa > 0 ? QStringLiteral("A.ID_Empresa = ") + vx::sqlNumber(ID_Empresa)
                                            : QStringLiteral("A.ID_Empresa In (") + Empresas + QLatin1Char(')');
    // Built on "Select %1 From %2": the columns and the tables are assembled from the pieces above.
    const QString colunas = QStringLiteral(
        "A.ID_Empresa, A.Numero_Documento, A.Tipo_de_Documento, A.ID_Terceiro,"
        " IsNull(Cast(A.Serie_Documento as int), 0) as Serie_Documento,"
        " Case When A.Tipo_de_Documento = 'E' Then '0' Else '1' End as IND_OPER,"
        " Case When A.Tipo_de_Documento = 'E' Then 1 Else 0 End as IND_EMIT,"
        " C.CNPJ_CPF as COD_PART, D.Codigo_do_Modelo as COD_MOD,"
        " Case When A.ID_Status_Mercadoria = 3 Then '02'"
        " When N.NF_Complementar_de_ICMS = 'S' or N.NF_Complementar_de_IPI = 'S' or N.NF_Frete_Substituicao_Tributaria = 'S'"
        " or R.ID_Pedido_Compra_NF_Compl Is Not Null Then '06' Else '00' End as COD_SIT,"
        " A.NF_Serie, A.NF_Numero, A.Data_de_Emissao, A.Data_de_Entrada_ou_Saida, A.Valor_Total_NF,"
        " IsNull(N.Chave_Acesso_NFE, IsNull(R.Chave_Acesso_NFE_Recebimento, '')) as Chave_Acesso_NFE,"
        " Case When 0 < ") + kRetorno + QStringLiteral(" Then IsNull(A.ICMS_Base, 0) + IsNull(A.ICMS_Isento, 0) + IsNull(A.ICMS_Outros, 0)"
        " Else IsNull(R.Valor_Mercadoria_Receb - IsNull(R.Valor_Absoluto_Zona_Franca, 0), N.Valor_Total_Mercadoria_Fat) End as VL_MERC,"
        " IsNull(N.ID_Responsavel_Frete, R.ID_Responsavel_Frete) as IND_FRT,"
        " IsNull(R.Valor_Frete_Receb, N.Valor_Total_Frete_NF_Fat) as VL_FRT, IsNull(R.Valor_Seguro_Receb, N.Valor_Total_Seguro_NF_Fat) as VL_SEG,"
        " 0 as VL_OUT_DA, A.ICMS_Base as VL_BC_ICMS, A.ICMS_Valor as VL_ICMS, A.IPI_Valor as VL_IPI,"
        // Tested for, not joined: the texts never multiply the book's rows.
        " Case When Exists (Select 1 From FA_Nota_Fiscal_Texto T Where T.ID_Serie = Cast(A.Serie_Documento as int)"
        " and T.ID_Nota_Fiscal = A.Numero_Documento) Then Right('00000' + Cast(A.Numero_Documento as VarChar(20)), 6) End as Codigo_Texto,"
        " A.ICMS_Isento, A.ICMS_Outros, ") + imposto_documento(true) + QStringLiteral(", ") + imposto_documento(false) + QStringLiteral(","
        " P.Percentual_PIS, P.Percentual_COFINS, IsNull(N.Nota_Fiscal_de_Entrada, 'N') as Nota_Fiscal_de_Entrada, ")
        + kCondicao_Pagamento + QStringLiteral(" as ID_Condicao_Pagamento, ") + kRetorno
        + QStringLiteral(" as Valor_Mercadoria_Retorno,"
                         " IsNull((Select Min(RI.ID_Entrada_Saida) From CO_Recebimento_Item RI, CO_Recebimento R2"
                         " Where RI.ID_Recebimento = R2.ID_Recebimento and")
        + kRecebimento_do_Documento
        + QStringLiteral("), IsNull((Select Min(NI.ID_Entrada_Saida) From FA_Nota_Fiscal_Item NI, FA_Nota_Fiscal N2"
                         " Where NI.ID_Serie = N2.ID_Serie and NI.ID_Nota_Fiscal = N2.ID_Nota_Fiscal and N2.ID_Empresa = A.ID_Empresa"
                         " and N2.ID_Terceiro = A.ID_Terceiro and N2.ID_Nota_Fiscal = A.NF_Numero and N2.Data_Emissao_NF_Fat = A.Data_de_Emissao"
                         " and N2.ID_Status_Faturamento = 3), A.ID_Entrada_Saida)) as ID_Entrada_Saida");
    // Receipt and invoice are left joins because a book row normally belongs to one of them, and
    // the columns above use IsNull to take whichever side exists. The inner joins drop rows whose
    // third party, municipality, company parameters or species are not found. Species without a
    // model code are excluded, since the model is what the outer select filters by. sqlPeriodEnd
    // is used for the upper limit so that <= can cover the last day.
    const QString tabelas = QStringLiteral(
        "LF_Mercadoria A"
        "  Inner Join PG_Terceiro C On C.ID_Terceiro = A.ID_Terceiro"
        "  Inner Join PG_Municipio M On M.ID_Pais = C.ID_Pais and M.Codigo_Estado = C.Codigo_Estado and M.ID_Municipio = C.ID_Municipio"
        "  Left Join CO_Recebimento R On R.ID_Empresa = A.ID_Empresa and R.ID_Recebimento = A.Numero_Documento"
        " and R.ID_Terceiro = A.ID_Terceiro and R.Data_Emissao_NF_Receb = A.Data_de_Emissao"
        "  Left Join FA_Nota_Fiscal N On N.ID_Empresa = A.ID_Empresa and N.ID_Serie = Cast(A.Serie_Documento as int)"
        " and N.ID_Nota_Fiscal = A.Numero_Documento and N.ID_Status_Faturamento In (2, 3)"
        "  Inner Join CT_Parametro P On P.ID_Empresa = A.ID_Empresa"
        "  Inner Join PG_Especie D On D.ID_Especie = A.ID_Especie"
        "  Where ")
        + empresas + QStringLiteral(" and A.Data_de_Entrada_ou_Saida >= ") + vx::sqlDate(Inicio)
        + QStringLiteral(" and A.Data_de_Entrada_ou_Saida <= ") + vx::sqlPeriodEnd(Fim) + QStringLiteral(" and D.Codigo_do_Modelo Is Not Null");
    // Three ways of folding the book rows into one document follow, chosen by where the amount
    // comes from. Putting a column in the wrong list changes the reported values without any
    // error.
    QStringList somas;
    // These belong to the book row itself, so they add up: two rows with ICMS bases of 100 and 50
    // give a document base of 150.
    for (const char *c : {"Valor_Total_NF", "VL_OUT_DA", "VL_BC_ICMS", "VL_ICMS", "VL_IPI", "ICMS_Isento", "ICMS_Outros"})
        somas << QStringLiteral("Sum(IsNull(%1, 0)) as %1").arg(QString::fromLatin1(c));
    // The invoice's or receipt's own amounts repeat on each book row of the document (one per
    // rate): counted once, so a document booked at two rates does not report its goods twice.
    for (const char *c : {"VL_MERC", "VL_FRT", "VL_SEG", "VL_PIS", "VL_COFINS"})
        somas << QStringLiteral("Max(IsNull(%1, 0)) as %1").arg(QString::fromLatin1(c));
    // These repeat unchanged on the rows of a document, so the average returns the value itself: a
    // percentage of 1.65 on two rows stays 1.65, where a sum would give 3.30.
    for (const char *c : {"Valor_Mercadoria_Retorno", "Percentual_PIS", "Percentual_COFINS"})
        somas << QStringLiteral("Avg(IsNull(%1, 0)) as %1").arg(QString::fromLatin1(c));
    // The two-argument arg() fills both places in a single pass, so nothing inside the inserted
    // columns and tables is taken for a marker.
    const QString livro = QStringLiteral("Select %1 From %2").arg(colunas, tabelas);
    // The inner select is wrapped as X because the grouping uses columns that are computed there,
    // such as COD_SIT and IND_OPER, and an alias cannot be grouped by at its own level.
    // Nota_Fiscal_de_Entrada was already turned from null into 'N', so receipts pass the <> 'S'
    // test. The order keeps the documents of one company together.
    return QStringLiteral("Select %1 From %2")
        .arg(kGrupo_Documento + QStringLiteral(", Case When ID_Condicao_Pagamento Is Null Then 2 Else 1 End as IND_PGTO, ")
                 + somas.join(QStringLiteral(", ")),
             QLatin1Char('(') + livro + QStringLiteral(") X  Where COD_MOD In (") + Modelos
                 + QStringLiteral(")    and Nota_Fiscal_de_Entrada <> 'S'  Group By ") + kGrupo_Documento
                 + QStringLiteral("  Order By ID_Empresa, IND_EMIT, Numero_Documento, COD_MOD, Serie_Documento, IND_OPER, COD_SIT, COD_PART"));
}

void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Selecionar_Documentos_Fiscais(const QString &Modelos, int ID_Empresa)
{
    // Reads the dates from the editors and not from Periodo_Inicial and Periodo_Final. The current
    // row of cdsLF_Mercadoria afterwards decides what Selecionar_Itens_Documento and the default
    // CST methods return.
    Reabrir_Tabela(cdsLF_Mercadoria,
                   Sentenca_Documentos_Fiscais(Modelos, ID_Empresa, Empresas_a_Serem_Filtradas, edtPeriodo_Inicial->date(), edtPeriodo_Final->date()));
}

namespace Efd_Contribuicoes {

// The ICMS situation after the lot's origin digit: up to 2015 from the item's amounts (the
// issued form first gives 41 to the natures of CFOP 922 and 206), from 2016 the stored code.
QString cst_icms(const QString &Ano, const QString &Sufixo, const QString &Nao_Tributadas)
{
    // The result is the origin digit joined to two digits. For a 2015 item with origin 3, ICMS
    // charged and no reduction, exempt or other amount, it is '2' + '00' = '200'; without a lot
    // the origin is '0'. The year test is the first When, so from 2016 on none of the amounts is
    // looked at.
    QString s = QStringLiteral("Case When F.ID_Origem_Compra = 3 Then '2' When F.ID_Origem_Compra = 5 Then '1' Else '0' End + Case When ") + Ano
                + QStringLiteral(" >= 2016 Then IsNull(A.Codigo_ICMS_CST, '')");
    // The branch is left out for an empty list, because In () is not valid SQL; the receipt form
    // uses this. Standing after the year test, it applies only up to 2015.
    if (!Nao_Tributadas.isEmpty())
        s += QStringLiteral(" When A.ID_Entrada_Saida In (") + Nao_Tributadas + QStringLiteral(") Then '41'");
    // The first match wins, so a reduced base gives '51' even when ICMS was also charged. Null
    // amounts fail each > 0 and end in '90'. The arg() works on this literal alone and replaces
    // each %1, turning ICMS_Valor_%1 into ICMS_Valor_Item_Fat or ICMS_Valor_Receb_Item.
    return s + QStringLiteral(" When A.ICMS_Reducao_%1 > 0 Then '51' When A.ICMS_Isentos_%1 > 0 Then '40' When A.ICMS_Outros_%1 > 0 Then '50'"
                              " When A.ICMS_Valor_%1 > 0 Then '00' Else '90' End")
                   .arg(Sufixo);
}

} // namespace Efd_Contribuicoes

// Two selects with the same column names, one for issued invoices and one for receipts, so the
// rows can be read the same way whichever was run. A column added to one must be added to the
// other. The two natures matter only to the invoice form.
QString TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Sentenca_Itens_Documento(const Documento &D, const QString &Empresas, const QString &Zeros,
                                                                              int Natureza_922, int Natureza_206)
{
    using namespace Efd_Contribuicoes;
    // One more than the number of zeros: with five zeros the width is 6, and product 42 becomes
    // '0000042', cut from the right to '000042'. Product numbers must fit in that width, as only
    // the last characters are kept.
    const QString largura = QString::number(Zeros.size() + 1);
    // Within this method the name means this lambda, which hides the combo helper codigo() brought
    // in by the using directive. It takes an SQL expression, not a value.
    const auto codigo = [&](const QString &produto) {
        return QStringLiteral("Right('") + Zeros + QStringLiteral("' + Cast(") + produto + QStringLiteral(" as VarChar(20)), ") + largura
               + QLatin1Char(')');
    };
    // The product of the sales order item comes first, then the invoice item's, and an item
    // without either gets a code from Coluna_Codigo_Sem_Produto. The CFOP joins the first digit of
    // the invoice's to the nature's identifier, as '5' + '102' = '5102'. A null PIS or COFINS base
    // is rebuilt from the parts: goods of 100 and freight of 10 give 110. The items are filtered
    // by status 3, while the document select also accepts 2.
    if (D.Tipo == QLatin1String("S"))
        return QStringLiteral("Select Distinct A.ID_Nota_Fiscal_Item as NUM_ITEM,"
                              " Case When PV.ID_Produto Is Not Null Then ")
               + codigo(QStringLiteral("PV.ID_Produto")) + QStringLiteral(" When A.ID_Produto_Item_Fat Is Not Null Then ")
               + codigo(QStringLiteral("A.ID_Produto_Item_Fat")) + QStringLiteral(" Else ")
               + TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Codigo_Sem_Produto(QStringLiteral("S"), QStringLiteral("A.ID_Empresa"),
                                                                              QStringLiteral("A.ID_Serie"), QStringLiteral("A.ID_Nota_Fiscal"),
                                                                              QStringLiteral("A.ID_Nota_Fiscal_Item"))
               + QStringLiteral(" End as Cod_Item, IsNull(PP.Descricao_Produto, P.Descricao_Produto) as DESCR_COMPL,"
                                " A.Quantidade_Item_Fat as QTD, Case When P.ID_Produto Is Null Then 'TON' Else P.Codigo_Unidade End as UNID_INV,"
                                " A.Valor_Item_Fat as VL_ITEM,"
                                " Case When A.ID_Lote_Item_Fat Is Not Null or TP.ID_SubGrupo_Produto = 7 Then 0 Else 1 End as IND_MOV, ")
               + cst_icms(QStringLiteral("Year(B.Data_Emissao_NF_Fat)"), QStringLiteral("Item_Fat"),
                          QStringLiteral("%1, %2").arg(Natureza_922).arg(Natureza_206))
               + QStringLiteral(" as CST_ICMS, Left(B.CFOPS_NF_Fat, 1) + G.Identificador_CFOP as CFOP,"
                                " A.ICMS_Base_Item_Fat as VL_BC_ICMS, A.ICMS_Aliquota_Item_Fat as ALIQ_ICMS, A.ICMS_Valor_Item_Fat as VL_ICMS,"
                                " 0 as IND_APUR,"
                                " Case When Year(B.Data_Emissao_NF_Fat) >= 2016 Then IsNull(A.Codigo_IPI_CST, '') When A.IPI_Valor_Item_Fat > 0"
                                " Then '50' When A.IPI_Isentos_Item_Fat > 0 Then '52' Else '55' End as CST_IPI,"
                                " A.IPI_Base_Item_Fat as VL_BC_IPI, A.IPI_Aliquota_Item_Fat as ALIQ_IPI, A.IPI_Valor_Item_Fat as VL_IPI,"
                                " IsNull(A.PIS_Base_Item_Fat, IsNull(A.Valor_Frete_Item_Fat, 0) + IsNull(A.Valor_Seguro_Item_Fat, 0)"
                                " + IsNull(A.Valor_Item_Fat, 0) + IsNull(A.Outras_Desp_Acess_Item_Fat, 0)) as VL_BC_PIS,"
                                " IsNull(A.PIS_Aliquota_Item_Fat, C.Percentual_PIS) as Percentual_PIS, IsNull(A.PIS_Valor_Item_Fat, 0) as PIS_Valor,"
                                " IsNull(A.COFINS_Base_Item_Fat, IsNull(A.Valor_Frete_Item_Fat, 0) + IsNull(A.Valor_Seguro_Item_Fat, 0)"
                                " + IsNull(A.Valor_Item_Fat, 0) + IsNull(A.Outras_Desp_Acess_Item_Fat, 0)) as VL_BC_COFINS,"
                                " IsNull(A.COFINS_Aliquota_Item_Fat, C.Percentual_COFINS) as Percentual_COFINS,"
                                " IsNull(A.COFINS_Valor_Item_Fat, 0) as COFINS_Valor, A.Codigo_PIS_COFINS_CST"
                                "  From FA_Nota_Fiscal_Item A"
                                "  Inner Join FA_Nota_Fiscal B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                                "  Inner Join PG_Entrada_Saida G On G.ID_Empresa = A.ID_Empresa and G.ID_Entrada_Saida = A.ID_Entrada_Saida"
                                "  Inner Join CT_Parametro C On C.ID_Empresa = A.ID_Empresa"
                                "  Left Join CE_Produto P On P.ID_Produto = A.ID_Produto_Item_Fat"
                                "  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                                "  Left Join VD_Pedido_Item V On V.ID_Pedido_Venda = A.ID_Pedido_Venda and V.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
                                "  Left Join CE_Produto PV On PV.ID_Produto = V.ID_Produto"
                                "  Left Join CE_Produto PP On PP.ID_Produto = IsNull(V.ID_Produto, A.ID_Produto_Item_Fat)"
                                "  Left Join CE_Lote F On F.ID_Empresa = A.ID_Empresa and F.Serie_Lote = A.Serie_Lote_Item_Fat and F.ID_Lote = A.ID_Lote_Item_Fat"
                                "  Where IsNull(B.Nota_Fiscal_de_Entrada, 'N') <> 'S'    and A.ID_Empresa In (")
               + Empresas + QStringLiteral(")    and B.ID_Terceiro = ") + vx::sqlNumber(D.Terceiro) + QStringLiteral("    and B.ID_Serie = ")
               + vx::sqlNumber(D.Serie) + QStringLiteral("    and B.ID_Nota_Fiscal = ") + vx::sqlNumber(D.Numero)
               + QStringLiteral("    and B.Data_Emissao_NF_Fat = ") + vx::sqlDateTime(D.Emissao)
               + QStringLiteral("    and B.ID_Status_Faturamento = 3  Order By VL_ITEM");
    // Any type other than 'S' is treated as a receipt, identified by its own number and without a
    // series, hence the empty QString() given for it. Up to 2015 the IPI codes are the entry ones,
    // '00', '02' and '05', where the invoice form uses '50', '52' and '55'. No list of natures is
    // passed, so '41' is not derived from them here.
    return QStringLiteral("Select Distinct A.ID_Recebimento_Item as NUM_ITEM, Case When A.ID_Produto Is Not Null Then ")
           + codigo(QStringLiteral("A.ID_Produto")) + QStringLiteral(" Else ")
           + TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Codigo_Sem_Produto(QStringLiteral("E"), QStringLiteral("B.ID_Empresa"), QString(),
                                                                          QStringLiteral("A.ID_Recebimento"), QStringLiteral("A.ID_Recebimento_Item"))
           + QStringLiteral(" End as Cod_Item, IsNull(P.Descricao_Produto, A.Descricao_Compl_Item) as DESCR_COMPL, A.Quantidade_Recebida as QTD,"
                            " IsNull(P.Codigo_Unidade, 'PCS') as UNID_INV, A.Valor_Mercadoria_Receb_Item as VL_ITEM,"
                            " Case When A.Controle_Lote_ID_Lote Is Not Null or TP.ID_SubGrupo_Produto = 7 Then 0 Else 1 End as IND_MOV, ")
           + cst_icms(QStringLiteral("Year(B.Data_Emissao_NF_Receb)"), QStringLiteral("Receb_Item"), QString())
           + QStringLiteral(" as CST_ICMS, Left(B.CFOPS_NF_Receb, 1) + G.Identificador_CFOP as CFOP,"
                            " A.ICMS_Base_Receb_Item as VL_BC_ICMS, A.ICMS_Aliquota_Receb_Item as ALIQ_ICMS, A.ICMS_Valor_Receb_Item as VL_ICMS,"
                            " 0 as IND_APUR,"
                            " Case When Year(B.Data_Emissao_NF_Receb) >= 2016 Then IsNull(A.Codigo_IPI_CST, '') When A.IPI_Valor_Total_Receb_Item > 0"
                            " Then '00' When A.IPI_Isentos_Receb_Item > 0 Then '02' Else '05' End as CST_IPI,"
                            " A.IPI_Base_Receb_Item as VL_BC_IPI, A.IPI_Aliquota_Receb_Item as ALIQ_IPI, A.IPI_Valor_Total_Receb_Item as VL_IPI,"
                            " IsNull(A.PIS_Base_Receb_Item, A.Valor_Mercadoria_Receb_Item + A.Valor_Frete_Receb_Item + A.Valor_Seguro_Receb_Item)"
                            " as VL_BC_PIS, IsNull(A.PIS_Aliquota_Receb_Item, C.Percentual_PIS) as Percentual_PIS,"
                            " IsNull(A.PIS_Valor_Receb_Item, 0) as PIS_Valor,"
                            " IsNull(A.COFINS_Base_Receb_Item, A.Valor_Mercadoria_Receb_Item + A.Valor_Frete_Receb_Item + A.Valor_Seguro_Receb_Item)"
                            " as VL_BC_COFINS, IsNull(A.COFINS_Aliquota_Receb_Item, C.Percentual_COFINS) as Percentual_COFINS,"
                            " IsNull(A.COFINS_Valor_Receb_Item, 0) as COFINS_Valor, A.Codigo_PIS_COFINS_CST"
                            "  From CO_Recebimento_Item A"
                            "  Inner Join CO_Recebimento B On B.ID_Recebimento = A.ID_Recebimento"
                            "  Inner Join PG_Entrada_Saida G On G.ID_Empresa = B.ID_Empresa and G.ID_Entrada_Saida = A.ID_Entrada_Saida"
                            "  Inner Join CT_Parametro C On C.ID_Empresa = B.ID_Empresa"
                            "  Left Join CE_Produto P On P.ID_Produto = A.ID_Produto"
                            "  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                            "  Left Join CE_Lote F On F.ID_Empresa = B.ID_Empresa and F.Serie_Lote = A.Controle_Lote_Serie_Lote"
                            " and F.ID_Lote = A.Controle_Lote_ID_Lote"
                            "  Where B.ID_Empresa In (")
           + Empresas + QStringLiteral(")    and B.ID_Terceiro = ") + vx::sqlNumber(D.Terceiro) + QStringLiteral("    and B.ID_Recebimento = ")
           + vx::sqlNumber(D.Numero) + QStringLiteral("    and B.Data_Emissao_NF_Receb = ") + vx::sqlDateTime(D.Emissao)
           + QStringLiteral("    and B.ID_Status_Recebimento = 2  Order By VL_ITEM");
}

// Opens the items of the document on the current row of cdsLF_Mercadoria. That dataset must be
// open and positioned, and the rows of the previous document in cdsFA_Nota_Fiscal_Item are
// replaced.
void TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Selecionar_Itens_Documento()
{
    // A const reference, so this method can only read the document dataset and cannot move it off
    // the row being processed.
    const vx::ClientDataSet &L = cdsLF_Mercadoria;
    Documento d;
    d.Tipo = L.fieldByName(QStringLiteral("Tipo_de_Documento"))->asString();
    d.Empresa = int(L.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
    d.Terceiro = L.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger();
    d.Serie = int(L.fieldByName(QStringLiteral("Serie_Documento"))->asInteger());
    d.Numero = L.fieldByName(QStringLiteral("Numero_Documento"))->asInteger();
    // Kept as date and time, because the item selects compare the emission with = and a value cut
    // to the day would miss a stored time.
    d.Emissao = L.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime();
    // The ids of the natures for CFOP 922 and 206 are looked up for the document's own company,
    // since a run over several companies can meet different ids for the same CFOP.
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Item,
                   Sentenca_Itens_Documento(d, Empresas_a_Serem_Filtradas, Zeros_a_Esquerda_Produto,
                                            Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("922"), QStringLiteral("S"), d.Empresa),
                                            Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("206"), QStringLiteral("S"), d.Empresa)));
}

// Sums the debits and credits posted for one document on the two given accounts, one row per
// account. The period is the year and month of Data; the day plays no part, so postings on other
// days of that month count too.
QString TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Sentenca_Valor_Contabilizado(int ID_Empresa, int ID_Terceiro, const QDate &Data, int Serie,
                                                                                  qint64 Numero, const QString &Tipo_de_Documento,
                                                                                  const QStringList &Contas)
{
    // The series restricts only when there is one.
    const QString serie = Serie > 0 ? QStringLiteral("    and Documento_Serie = ") + vx::sqlNumber(Serie) : QString();
    // Lot 1 is used for documents of type 'E' and lot 2 for the rest. value() returns an empty
    // text for a position the list does not have, so a list with fewer than two accounts still
    // builds a complete In.
    return QStringLiteral("Select ID_Conta_Contabil, Sum(IsNull(Valor_Credito, 0)) as Valor_Credito, Sum(IsNull(Valor_Debito, 0)) as Valor_Debito"
                          "  From CT_Lancamento  Where ID_Empresa = ")
           + vx::sqlNumber(ID_Empresa) + QStringLiteral("    and Ano = ") + QString::number(Data.year()) + QStringLiteral("    and Mes = ")
           + QString::number(Data.month()) + QStringLiteral("    and ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro)
           + QStringLiteral("    and Identificador_Lancto = ") + vx::sqlNumber(Numero) + QStringLiteral("    and ID_Lote = ")
           + (Tipo_de_Documento == QLatin1String("E") ? QStringLiteral("1") : QStringLiteral("2")) + serie
           + QStringLiteral("    and ID_Conta_Contabil In (") + vx::sqlText(Contas.value(0)) + QStringLiteral(", ") + vx::sqlText(Contas.value(1))
           + QStringLiteral(")  Group By ID_Conta_Contabil");
}

// Chooses the amount to use from one pair of totals: a positive debit wins, then a positive
// credit, otherwise zero. With a debit of 10.00 and a credit of 12.00 the result is 10.00, not the
// difference.
vx::Decimal TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Valor_Contabilizado(const vx::Decimal &Debito, const vx::Decimal &Credito)
{
    // Rounded before the comparison, so a remainder below a cent does not count as a debit: 0.004
    // becomes 0.00 and the credit is used. Half-even sends 0.005 to 0.00 and 0.015 to 0.02.
    const vx::Decimal debito = Debito.round(2, vx::Rounding::HalfEven), credito = Credito.round(2, vx::Rounding::HalfEven);
    if (debito > vx::Decimal())
        return debito;
    // A negative credit also ends as zero, so the result is never below zero.
    return credito > vx::Decimal() ? credito : vx::Decimal();
}

// Finds the accounts of the tax, opens the postings and reduces them to one amount. A document
// without postings gives zero, which the caller cannot tell from postings that total zero.
vx::Decimal TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Valor_Contabilizado(const char *Imposto, int ID_Empresa, int ID_Terceiro,
                                                                             const QDate &Data, int Serie, qint64 Numero,
                                                                             const QString &Tipo_de_Documento)
{
    // The QByteArray makes this a comparison of the text and not of the pointers. Whatever is not
    // "PIS" is taken as COFINS, so a misspelt name would quietly select the other accounts.
    const QStringList contas = Contas_PIS_COFINS(QByteArray(Imposto) == "PIS", ID_Empresa);
    Reabrir_Tabela(cdsCT_Lancamento,
                   Sentenca_Valor_Contabilizado(ID_Empresa, ID_Terceiro, Data, Serie, Numero, Tipo_de_Documento, contas));
    // Only the first row counts: the server gives the accounts in no particular order.
    if (cdsCT_Lancamento.isEmpty())
        return vx::Decimal();
    cdsCT_Lancamento.first();
    // These are the sums the select grouped for one account, not a single posting.
    return Valor_Contabilizado(cdsCT_Lancamento.fieldByName(QStringLiteral("Valor_Debito"))->asDecimal(),
                               cdsCT_Lancamento.fieldByName(QStringLiteral("Valor_Credito"))->asDecimal());
}

vx::Decimal TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Retornar_Valor_PIS_Contabilizado(int ID_Empresa, int ID_Terceiro, const QDate &Data,
                                                                                          int Serie, qint64 Numero,
                                                                                          const QString &Tipo_de_Documento)
{
    return Valor_Contabilizado("PIS", ID_Empresa, ID_Terceiro, Data, Serie, Numero, Tipo_de_Documento);
}

// Uses the same cdsCT_Lancamento as the PIS version, so each call replaces the rows of the one
// before; the returned value has to be kept, not the dataset.
vx::Decimal TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Retornar_Valor_COFINS_Contabilizado(int ID_Empresa, int ID_Terceiro, const QDate &Data,
                                                                                             int Serie, qint64 Numero,
                                                                                             const QString &Tipo_de_Documento)
{
    return Valor_Contabilizado("COFINS", ID_Empresa, ID_Terceiro, Data, Serie, Numero, Tipo_de_Documento);
}

// Default situation code by direction: "01" for an issued document and "50" for the others. It
// reads the current row of cdsLF_Mercadoria, so it holds only while that row is the document being
// written.
QString TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Retornar_CST_PIS_Padrao() const
{
    return cdsLF_Mercadoria.fieldByName(QStringLiteral("Tipo_de_Documento"))->asString() == QLatin1String("S") ? QStringLiteral("01")
                                                                                                              : QStringLiteral("50");
}

// Both taxes share the same default, so a change to the PIS codes changes COFINS as well.
QString TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins::Retornar_CST_COFINS_Padrao() const { return Retornar_CST_PIS_Padrao(); }

// Registers the dialog under its class name, which is the key a caller must use to have it opened
// by name. The text has to stay in step with whatever refers to it.
void registerWindows_UfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins()
{
    vx::registerWindow<TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins>(QStringLiteral("TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins"));
}
