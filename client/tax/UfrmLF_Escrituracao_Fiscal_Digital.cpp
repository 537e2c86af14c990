/*
 * Generates the EFD fiscal text file for a period chosen by the user. The process button checks
 * the inputs and the database, then Gerar_Arquivo copies the inputs into members and runs the
 * block writers in order: 0, C, D, E, G, H, K, 1 and 9. The writers share the datasets of the
 * form: most open a query, loop over it and write one register per row, and helpers read the row
 * the caller stands on. Reopening a shared dataset inside a loop over it would break that loop.
 * The layout version and the year decide which registers and fields appear.
 */
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/Bloco_E_EFD.h"
#include "client/tax/Bloco_G_EFD.h"

#include "platform/dataset/Field.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Puts one drop-down list in its own titled group. A selected index of -1 leaves the list without
// a choice and its text empty, which is what Verificar_Parametros tests to force the user to
// choose.
QComboBox *lista(vx::FormBuilder &form, const QString &grupo, const QString &titulo, const QString &nome, const QStringList &itens,
                 int selecionado)
{
    auto g = form.group(grupo, titulo);
    auto *c = g.add(nome, new QComboBox, titulo);
    c->addItems(itens);
    c->setCurrentIndex(selecionado);
    return c;
}

QString texto(const vx::ClientDataSet &ds, const char *campo) { return ds.fieldByName(QString::fromLatin1(campo))->asString(); }

// An integer column as plain digits; empty when null.
QString inteiro(const vx::ClientDataSet &ds, const char *campo)
{
    const vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
    return f->isNull() ? QString() : QString::number(f->asInteger());
}

} // namespace

TfrmLF_Escrituracao_Fiscal_Digital::TfrmLF_Escrituracao_Fiscal_Digital(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Escrituracao_Fiscal_Digital"));
    setWindowTitle(QStringLiteral("Escrituração Fiscal Digital - EFD"));
    // Each dataset gets its connection and provider here and its query later, from Reabrir_Tabela.
    // The main form must already exist. The names do not limit the use: cdsLF_Mercadoria in turn
    // carries participants, items, observations, the documents of blocks C and D and the
    // inventory.
    cdsLF_Mercadoria.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Mercadoria"));
    cdsPG_Unidade.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Unidade"));
    cdsPG_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));
    cdsNotas_Faltantes.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"));
    cdsLF_Apuracao.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao"));
    cdsCT_Lancamento.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"));
    cdsFA_Nota_Fiscal_Item.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    cdsFA_Nota_Fiscal_Texto.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Texto"));
    cdsFI_Titulo.bind(frmMain->Conexao(), QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"));
    cdsLF_CIAP_Movto.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_CIAP_Movto"));
    cdsPG_Entrada_Saida.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"));
    cdsPG_Centro_Custo.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Centro_Custo"));

    vx::FormBuilder form(this);
    {
        auto g = form.group(QStringLiteral("gbArquivo_a_Ser_Gerado"), QStringLiteral("Arquivo a ser gerado"));
        fneArquivo_a_Ser_Gerado = g.add(QStringLiteral("fneArquivo_a_Ser_Gerado"), new vx::DirectoryEdit, QStringLiteral("Arquivo a ser gerado"));
        fneArquivo_a_Ser_Gerado->setSaveFile(QStringLiteral("Arquivo de Geração da Escrituração Fiscal Digital - EFD"), QStringLiteral("Txt"),
                                             QStringLiteral("Arquivo TXT (*.TXT)"));
        fneArquivo_a_Ser_Gerado->lineEdit()->setMinimumWidth(fneArquivo_a_Ser_Gerado->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('W'))));
    }
    {
        auto g = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período a processar"));
        auto linha = g.row();
        edtPeriodo_Inicial = linha.field(QStringLiteral("Inicial"), QStringLiteral("edtPeriodo_Inicial"), new vx::DBDateEdit());
        edtPeriodo_Final = linha.field(QStringLiteral("Final"), QStringLiteral("edtPeriodo_Final"), new vx::DBDateEdit());
        linha.stretch();
    }
    auto opcoes = form.row();
    cboxFinalidade_do_Arquivo = lista(opcoes, QStringLiteral("gbFinalidade_do_Arquivo"), QStringLiteral("Finalidade do Arquivo"),
                                      QStringLiteral("cboxFinalidade_do_Arquivo"),
                                      {QStringLiteral("0 - Remessa Arquivo Original"), QStringLiteral("1 - Remessa Arquivo Substituto")}, 0);
    cboxPerfil_Apresentacao_Arquivo_Fiscal =
        lista(opcoes, QStringLiteral("gbPerfil_Apresentacao_Arquivo_Fiscal"), QStringLiteral("Perfil de apresentação do arquivo fiscal"),
              QStringLiteral("cboxPerfil_Apresentacao_Arquivo_Fiscal"),
              {QStringLiteral("Perfil A"), QStringLiteral("Perfil B"), QStringLiteral("Perfil C")}, 0);
    auto atividade = form.row();
    cboxIndicador_Tipo_Atividade =
        lista(atividade, QStringLiteral("gbIndicador_Tipo_Atividade"), QStringLiteral("Indicador do Tipo de Atividade"),
              QStringLiteral("cboxIndicador_Tipo_Atividade"),
              {QStringLiteral("0 - Industrial ou equiparado a industrial"), QStringLiteral("1 - Outros")}, 0);
    // Starts without a choice, as does the reason below, so the user has to decide about the
    // inventory. The reason becomes mandatory just when the answer here is "Sim".
    cbDetalhar_Registros_de_Inventario =
        lista(atividade, QStringLiteral("gbDetalhar_Registros_de_Inventario"), QStringLiteral("Detalhar Registros de Inventário"),
              QStringLiteral("cbDetalhar_Registros_de_Inventario"), {QStringLiteral("Sim"), QStringLiteral("Não")}, -1);
    cbMotivo_Inventario = lista(form, QStringLiteral("gbMotivo_Inventario"), QStringLiteral("Motivo do Inventário"),
                                QStringLiteral("cbMotivo_Inventario"),
                                {QStringLiteral("01 - No Final do Período"), QStringLiteral("02 - Mudança de forma de tributação da mercadoria (ICMS)"),
                                 QStringLiteral("03 - Solicitação de Baixa Cadastral, paralisação temporária e outras"),
                                 QStringLiteral("04 - Alteração de Regime de Pagamento"), QStringLiteral("05 - Definição do Fisco")},
                                -1);
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });

    // The order of this list is the order of the blocks in the file. Block 9 has to stay last
    // because it counts the registers the others wrote.
    Blocos = {&TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_0, &TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_C,
              &TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_D};
    Blocos.push_back(&TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_E);
    Blocos.push_back(&TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_G);
    for (Escritor_Bloco bloco : {&TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_H, &TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_K,
                                 &TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_1, &TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_9})
        Blocos.push_back(bloco);
}

// Refuses at the first failing check, going from the cheap ones to the costly: the screen's
// fields, the assessments' revenue codes, the due date asked from the user, and last the gaps in
// the invoice numbers. Besides answering yes or no it stores Data_Vencimento_ICMS, which block E
// needs, so generation must come after it.
bool TfrmLF_Escrituracao_Fiscal_Digital::Verificar_Parametros()
{
    // Shows the message, moves the focus if a widget is given and returns false, so that each
    // check can refuse in one return statement.
    auto recusar = [](const QString &mensagem, QWidget *foco = nullptr) {
        vx::information(mensagem);
        if (foco)
            foco->setFocus();
        return false;
    };
    if (fneArquivo_a_Ser_Gerado->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o arquivo a ser gerado"));
    if (edtPeriodo_Inicial->isEmpty() || edtPeriodo_Final->isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o período de geração do arquivo"));
    // A period of a single day passes; just a final date before the initial one is refused.
    if (edtPeriodo_Final->date() < edtPeriodo_Inicial->date())
        return recusar(QStringLiteral("Período selecionado inválido"));
    if (cboxFinalidade_do_Arquivo->currentText().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar a finalidade do arquivo"), cboxFinalidade_do_Arquivo);
    if (cboxPerfil_Apresentacao_Arquivo_Fiscal->currentText().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o Perfil de Apresentação do Arquivo Fiscal"), cboxPerfil_Apresentacao_Arquivo_Fiscal);
    if (cboxIndicador_Tipo_Atividade->currentText().isEmpty())
        return recusar(QStringLiteral("Obrigatorio informar o Tipo de Atividade"), cboxIndicador_Tipo_Atividade);
    if (cbDetalhar_Registros_de_Inventario->currentText().isEmpty())
        return recusar(QStringLiteral("Obrigatorio informar se deseja ou não que os Registros de Inventário sejam incluídos no arquivo gerado!"),
                       cbDetalhar_Registros_de_Inventario);
    // The texts are compared by their first letter, the same test Gerar_Arquivo uses to set
    // Detalhar_Registros_de_Inventario.
    if (cbDetalhar_Registros_de_Inventario->currentText().startsWith(QLatin1Char('S')) && cbMotivo_Inventario->currentText().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o Motivo do Inventário!"), cbMotivo_Inventario);

    // Assessments are kept by year and month, so they are looked up by the month of the initial
    // date. The ICMS code is required of each assessment found, the FCP code just of those with
    // fund debits above zero.
    const QDate inicio = edtPeriodo_Inicial->date();
    // An empty code counts as missing, as a null one.
    const QString semCodigo = Select_Generico_Valor_SLF(
        QStringLiteral("Select Count(*)  From LF_Apuracao  Where Ano = %1    and Mes = %2    and ID_Empresa = %3"
                       "    and ID_Tipo_Apuracao in (1, 3)    and (IsNull(Codigo_Receita_Obrigacao_ICMS, '') = ''"
                       "     or (Total_Debitos_FCP > 0 and IsNull(Codigo_Receita_Obrigacao_FCP, '') = ''))")
            .arg(inicio.year())
            .arg(inicio.month())
            .arg(frmMain->Empresa_Atual));
    // The count arrives as text and is converted before the comparison; a single assessment
    // without its code is enough to stop.
    if (Converter_Texto_em_Variant(semCodigo).toLongLong() > 0)
        return recusar(QStringLiteral("Não foram preenchidos todos os códigos receita obrigação nas apurações. Verifique!"));
    // The fund the period's invoices carry for another state is paid under that state's FCP
    // code (E316), whatever its assessment's own fund debits say.
    const QString semFCP = Select_Generico_Valor_SLF(Sentenca_Estado_sem_Codigo_FCP(frmMain->Empresa_Atual, inicio, edtPeriodo_Final->date()));
    // The query returns the abbreviation of one state, the first in alphabetical order, or
    // nothing. The message repeats it, as both %1 markers are filled by the same value; with
    // several states missing the code, the next one shows up on the next attempt.
    if (!semFCP.trimmed().isEmpty())
        return recusar(QStringLiteral("As notas fiscais do período têm FCP para %1, mas a apuração de %1 não tem o código receita obrigação do FCP. Verifique!")
                           .arg(semFCP.trimmed()));

    // The box opens with the blank date mask. Cancelling gives no value and leaving the mask as it
    // is gives a text that is no date, so both end in an invalid QDate and are refused; so does an
    // impossible day such as 31/02.
    const std::optional<QString> vencimento =
        vx::inputBox(QStringLiteral("Data Vencimento ICMS"), QStringLiteral("Informe a Data de Vencimento do ICMS"), QStringLiteral("  /  /    "));
    const QDate data = vencimento ? QDate::fromString(vencimento->trimmed(), QStringLiteral("dd/MM/yyyy")) : QDate();
    if (!data.isValid())
        return recusar(QStringLiteral("Obrigatório informar a Data de Vencimento do ICMS"));
    Data_Vencimento_ICMS = data;

    // Left for the end because it scans the period's invoices. The numbers found are listed in the
    // message and stop the generation.
    Reabrir_Tabela(cdsNotas_Faltantes, Sentenca_Notas_Faltantes());
    if (cdsNotas_Faltantes.recordCount() > 0) {
        QStringList numeros;
        for (cdsNotas_Faltantes.first(); !cdsNotas_Faltantes.eof(); cdsNotas_Faltantes.next())
            numeros << inteiro(cdsNotas_Faltantes, "NF_Faltante");
        return recusar(QStringLiteral("Verificar Notas Fiscais Inexistentes: \n") + numeros.join(QStringLiteral(", ")));
    }
    return true;
}

// Finds a state whose type 3 assessment of the month has no FCP code although invoices of the
// period to third parties of that state carry FCP. The subquery ties each invoice to the
// assessment by company and state. Min reduces the result to one abbreviation, or null when there
// is nothing to report.
QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Estado_sem_Codigo_FCP(int Empresa, const QDate &Inicio, const QDate &Fim)
{
    // The chained arg() calls each fill the lowest marker still left: company, year, month, and
    // then the two dates together.
    return QStringLiteral("Select Min(E.Sigla_Estado)  From LF_Apuracao A"
                          "  Inner Join PG_Estado E On E.ID_Pais = A.ID_Pais and E.Codigo_Estado = A.Codigo_Estado"
                          "  Where A.ID_Empresa = %1    and A.Ano = %2    and A.Mes = %3    and A.ID_Tipo_Apuracao = 3"
                          "    and IsNull(A.Codigo_Receita_Obrigacao_FCP, '') = ''"
                          "    and exists (Select 1 From FA_Nota_Fiscal_Item I"
                          "  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                          "  Inner Join PG_Terceiro T On T.ID_Terceiro = N.ID_Terceiro"
                          "  Where N.ID_Empresa = A.ID_Empresa and T.Codigo_Estado = A.Codigo_Estado and N.ID_Status_Faturamento = 3"
                          " and IsNull(I.ICMS_Interest_Valor_FCP, 0) > 0 and N.Data_Emissao_NF_Fat >= %4 and N.Data_Emissao_NF_Fat <= %5)")
        .arg(vx::sqlNumber(Empresa))
        .arg(Inicio.year())
        .arg(Inicio.month())
        .arg(vx::sqlDate(Inicio), vx::sqlPeriodEnd(Fim));
}

// Asks for confirmation, validates, and hands the writing to Gerar_Arquivo_SPED. The callback
// receives the path to write to, so Gerar_Arquivo uses its argument and not the text of the file
// box.
void TfrmLF_Escrituracao_Fiscal_Digital::btnProcessarClick()
{
    if (!vx::confirm(QStringLiteral("Confirma o processamento com os parâmetros informados ?")))
        return;
    if (!Verificar_Parametros())
        return;
    Gerar_Arquivo_SPED(*this, fneArquivo_a_Ser_Gerado->text().trimmed(), [this](const QString &Caminho) { Gerar_Arquivo(Caminho); });
}

void TfrmLF_Escrituracao_Fiscal_Digital::Gerar_Arquivo(const QString &Caminho)
{
    // Lives until the end of the method, so it covers the writing of all the blocks.
    Mensagem_Aguarde aguarde;
    // The inputs are reduced to their codes once, before any block runs, and the blocks read the
    // members. "0 - Remessa Arquivo Original" gives "0", position 7 of "Perfil A" gives "A", and
    // "01 - No Final do Período" gives "01". Changing the texts of the lists changes what is cut
    // here; a reason left unchosen gives an empty code.
    Finalidade = cboxFinalidade_do_Arquivo->currentText().left(1);
    Perfil = cboxPerfil_Apresentacao_Arquivo_Fiscal->currentText().mid(7, 1);
    Atividade = cboxIndicador_Tipo_Atividade->currentText().left(1);
    Motivo_Inventario = cbMotivo_Inventario->currentText().left(2);
    Detalhar_Registros_de_Inventario = cbDetalhar_Registros_de_Inventario->currentText().startsWith(QLatin1Char('S'));
    Periodo_Inicial = edtPeriodo_Inicial->date();
    Periodo_Final = edtPeriodo_Final->date();
    // The first day of the month before the period's: a period starting on 15/03/2024 gives
    // 01/02/2024, and one in January gives 1 December of the year before. Going to day 1 first
    // keeps addMonths from having to shorten a day such as the 31st.
    Data_do_Estoque = QDate(Periodo_Inicial.year(), Periodo_Inicial.month(), 1).addMonths(-1);
    vx::TextFileOutput saida(Caminho);
    Arquivo_SPED arquivo(saida);
    // Both depend on the initial date alone and are needed from block 0 on: the zeros pad the
    // product codes, and the version gates registers and fields in the blocks.
    Zeros_a_Esquerda_Produto = Arquivo_SPED::Zeros_a_Esquerda_Produto(Periodo_Inicial);
    Versao_do_Layout = Arquivo_SPED::Versao_do_Layout(Periodo_Inicial);
    // The writers run strictly in turn, since they reuse the same datasets and block 9 counts what
    // came before.
    for (Escritor_Bloco bloco : Blocos)
        (this->*bloco)(arquivo);
    // Reached after the last block has returned; if a block throws, the output is not committed.
    saida.commit();
}

// ---- Block 0: opening, company, accountant, participants and units

QStringList TfrmLF_Escrituracao_Fiscal_Digital::Campos_0005(const QStringList &Terceiro)
{
    // Expects the nine columns in the order of the select in Escrever_Bloco_0: name, postal code,
    // address, number, complement, district, telephone, fax and e-mail. value() gives an empty
    // text for a missing position, so a query without a row produces empty fields rather than an
    // access out of range.
    return {Remover_Acentos(Terceiro.value(0).trimmed().left(60)),
            Terceiro.value(1).trimmed(),
            Terceiro.value(2).trimmed(),
            Terceiro.value(3),
            Terceiro.value(4).trimmed(),
            Terceiro.value(5).trimmed(),
            Terceiro.value(6).trimmed().left(10),
            Terceiro.value(7).trimmed().left(10),
            Terceiro.value(8).trimmed()};
}

QStringList TfrmLF_Escrituracao_Fiscal_Digital::Campos_0150(const vx::ClientDataSet &P)
{
    // The person type decides where the document goes: "J" fills the CNPJ field, "F" the CPF
    // field, and any other type leaves both empty. The state registration is written just for "J",
    // and not when it holds the word for exempt in either gender; comparing in capitals makes
    // "Isento" count too.
    const QString pessoa = texto(P, "Tipo_de_Pessoa").trimmed().toUpper();
    const QString documento = Remover_Acentos(texto(P, "CNPJ_CPF"));
    const QString ie = texto(P, "Inscricao_Estadual").trimmed().toUpper();
    const bool isento = ie == QLatin1String("ISENTO") || ie == QLatin1String("ISENTA");
    // The code has to stay the first field: Escrever_Bloco_0 compares position 0 to drop repeated
    // participants.
    return {Remover_Acentos(texto(P, "Cod_Part")),
            Remover_Acentos(texto(P, "Razao_Social")).trimmed(),
            Remover_Acentos(texto(P, "Codigo_Pais")),
            pessoa == QLatin1String("J") ? documento : QString(),
            pessoa == QLatin1String("F") ? documento : QString(),
            pessoa == QLatin1String("J") && !isento ? Remover_Pontuacao(texto(P, "Inscricao_Estadual")) : QString(),
            Remover_Acentos(texto(P, "Codigo_Municipio_IBGE")),
            Remover_Acentos(texto(P, "Nr_Inscricao_SUFRAMA")),
            Remover_Acentos(texto(P, "Endereco")).trimmed(),
            Remover_Acentos(texto(P, "Numero")),
            Remover_Acentos(texto(P, "Complemento")).trimmed(),
            Remover_Acentos(texto(P, "Bairro")).trimmed()};
}

// The participant code is the third party's document or, without one, its internal number as text.
// The participants and the documents queries both take it from here, so the code on a C or D
// document is the one declared in 0150; changing it in one of them alone would separate the two.
QString TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Cod_Part(const QString &Terceiro)
{
    return QStringLiteral("Case When IsNull(%1.CNPJ_CPF, '') = '' Then Cast(%1.ID_Terceiro As VarChar(15)) Else %1.CNPJ_CPF End").arg(Terceiro);
}

// Reports the number just before each invoice that has no predecessor in its series, neither
// issued nor voided. With 10, 11 and 13 on file, 13 yields 12; with 10 and 14, 14 yields 13. The
// dates come from the screen and not from Periodo_Inicial and Periodo_Final, because this runs
// during the check, before Gerar_Arquivo has set those members.
QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Notas_Faltantes() const
{
    // The first invoice of a series has no predecessor; the predecessor is the company's own.
    return QStringLiteral("Select N.ID_Nota_Fiscal - 1 as NF_Faltante  From FA_Nota_Fiscal N"
                          "  Where N.ID_Empresa = %1    and N.ID_Status_Faturamento in (2, 3, 5, 8)"
                          "    and N.Data_Emissao_NF_Fat >= %2    and N.Data_Emissao_NF_Fat <= %3    and N.ID_Nota_Fiscal > 1"
                          "    and not exists (Select 1 From FA_Nota_Fiscal A Where A.ID_Empresa = N.ID_Empresa"
                          " and A.ID_Serie = N.ID_Serie and A.ID_Nota_Fiscal = N.ID_Nota_Fiscal - 1)"
                          "    and not exists (Select 1 From FA_Nota_Fiscal_Inutilizacao I Where I.ID_Empresa = N.ID_Empresa"
                          " and I.ID_Serie = N.ID_Serie and I.ID_Nota_Fiscal = N.ID_Nota_Fiscal - 1)"
                          "  Order By N.ID_Empresa, NF_Faltante")
        .arg(frmMain->Empresa_Atual)
        .arg(vx::sqlDate(edtPeriodo_Inicial->date()), vx::sqlPeriodEnd(edtPeriodo_Final->date()));
}

// Selects everyone the file may refer to. Several sub-selects each return third-party numbers and
// are joined by Union inside one "in" condition; the carriers come from another table and are
// added as a second half with the same columns. Any new register that names a participant needs
// its source added here, or its code would have no 0150 line.
QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Participantes() const
{
    const QString empresa = QString::number(frmMain->Empresa_Atual);
    const QString de = vx::sqlDate(Periodo_Inicial), ate = vx::sqlPeriodEnd(Periodo_Final), estoque = vx::sqlDate(Data_do_Estoque);
    QStringList partes;
    // The third parties of the period's book rows. Rows that match one of the company's own
    // invoices flagged as an entry are left out, in line with the documents query, which drops
    // that flag as well.
    partes << QStringLiteral("Select L.ID_Terceiro From LF_Mercadoria L  Where L.ID_Empresa = %1    and L.ID_Status_Mercadoria <> 3"
                             "    and L.Data_de_Entrada_ou_Saida >= %2    and L.Data_de_Entrada_ou_Saida <= %3"
                             "    and not exists (Select 1 From FA_Nota_Fiscal N Where N.ID_Empresa = L.ID_Empresa"
                             " and Cast(N.ID_Serie As VarChar(5)) = L.Serie_Documento and N.ID_Nota_Fiscal = L.Numero_Documento"
                             " and N.Nota_Fiscal_de_Entrada = 'S')")
                  .arg(empresa, de, ate);
    // The stock's participants are needed just when the inventory is written. The marker %1 stands
    // both in the select and in the join, so one pass of the loop handles the lot's owner and the
    // other the holder.
    if (Detalhar_Registros_de_Inventario) {
        // The owners of the lots in stock and the stock's holders, other than the company itself.
        for (const char *terceiro : {"CL.Proprietario_Lote", "D.ID_Terceiro"})
            partes << QStringLiteral("Select %1 From Vandrelux_DW.dbo.DW_Estoque D"
                                     "  Inner Join CE_Lote CL On CL.ID_Empresa = D.ID_Empresa and CL.Serie_Lote = D.Serie_Lote and CL.ID_Lote = D.ID_Lote"
                                     "  Inner Join PG_Terceiro TP On TP.ID_Terceiro = %1"
                                     "  Inner Join PG_Empresa E On E.ID_Empresa = D.ID_Empresa"
                                     "  Where D.ID_Empresa = %2    and D.Data_do_Estoque = %3"
                                     "    and IsNull(TP.CNPJ_CPF, '') <> IsNull(E.CNPJ_Empresa, '')")
                          .arg(QString::fromLatin1(terceiro), empresa, estoque);
    }
    // Each assessment line points to a receipt, an invoice or a branch's invoice; the nested
    // IsNull takes the third party of the first one present, in that order.
    partes << QStringLiteral("Select IsNull(R.ID_Terceiro, IsNull(N.ID_Terceiro, F.ID_Terceiro)) From LF_Apuracao_Item I"
                             "  Inner Join LF_Apuracao A On A.ID_LF_Apuracao = I.ID_LF_Apuracao"
                             "  Left Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
                             "  Left Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                             "  Left Join FA_Nota_Fiscal F On F.ID_Serie = I.Filial_ID_Serie and F.ID_Nota_Fiscal = I.Filial_ID_Nota_Fiscal"
                             "  Where A.ID_Empresa = %1    and A.Ano = %2    and A.Mes = %3    and A.ID_Tipo_Apuracao in (1, 3)")
                  .arg(empresa)
                  .arg(Periodo_Inicial.year())
                  .arg(Periodo_Inicial.month());
    // From layout 004 the suppliers and customers of the month's CIAP documents (G130).
    if (Versao_do_Layout.toInt() >= 4)
        partes << QStringLiteral("Select Case When I.ID_Recebimento is not null Then R.ID_Terceiro Else N.ID_Terceiro End From LF_CIAP_Movto_Item I"
                                 "  Left Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                                 "  Left Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
                                 "  Where I.ID_Empresa = %1    and I.Ano = %2    and I.Mes = %3    and I.ID_CIAP_Tipo_Movto in ('MC', 'IM', 'IA', 'AT')")
                      .arg(empresa)
                      .arg(Periodo_Inicial.year())
                      .arg(Periodo_Inicial.month());
    // The carriers of the exits' transport lines (C160), by their document without punctuation.
    const QString transportadoras =
        QStringLiteral("Select N.ID_Transportadora From LF_Mercadoria L  Inner Join PG_Especie E On E.ID_Especie = L.ID_Especie"
                       "  Inner Join FA_Nota_Fiscal N On N.ID_Empresa = L.ID_Empresa and N.ID_Nota_Fiscal = L.NF_Numero"
                       " and N.ID_Terceiro = L.ID_Terceiro and N.Data_Emissao_NF_Fat = L.Data_de_Emissao"
                       "  Where L.ID_Empresa = %1    and L.Tipo_de_Documento = 'S'    and E.Codigo_do_Modelo = '01'"
                       "    and L.Data_de_Entrada_ou_Saida >= %2    and L.Data_de_Entrada_ou_Saida <= %3"
                       "    and (L.ID_Status_Mercadoria <> 3 or N.ID_Status_Faturamento = 8)")
            .arg(empresa, de, ate);
    // The carrier's code: its document without punctuation, as the transport line writes it.
    const QString carregadores = QStringLiteral(
        "Select Replace(Replace(Replace(Replace(Replace(Replace(Replace(Replace(TR.CNPJ_CPF_Transportadora, '.', ''), '/', ''),"
        " '\\', ''), ';', ''), ',', ''), '''', ''), '-', ''), ' ', '') as Cod_Part,"
        " TR.Nome_Razao_Transportadora as Razao_Social, P.Codigo_Pais_BACEN as Codigo_Pais,"
        " Case When TR.ID_Pais = 55 Then Replace(Replace(Replace(Replace(Replace(Replace(Replace(Replace(TR.CNPJ_CPF_Transportadora, '.', ''), '/', ''),"
        " '\\', ''), ';', ''), ',', ''), '''', ''), '-', ''), ' ', '') Else '' End as CNPJ_CPF,"
        " Case When TR.ID_Pais = 55 Then TR.Inscr_Est_Transportadora Else '' End as Inscricao_Estadual,"
        " Case When TR.ID_Pais = 55 Then M.Codigo_Municipio_IBGE Else '9999999' End as Codigo_Municipio_IBGE,"
        " '' as Nr_Inscricao_SUFRAMA, TR.Endereco_Transportadora as Endereco, TR.Numero_Transportadora as Numero,"
        " IsNull(TR.Complemento_Transportadora, '') as Complemento, TR.Bairro_Transportadora as Bairro, TR.Tipo_de_Pessoa, 1 as Origem"
        "  From PG_Transportadora TR"
        "  Left Join PG_Pais P On P.ID_Pais = TR.ID_Pais"
        "  Left Join PG_Municipio M On M.ID_Pais = TR.ID_Pais and M.Codigo_Estado = TR.Codigo_Estado and M.ID_Municipio = TR.ID_Municipio"
        "  Where IsNull(TR.CNPJ_CPF_Transportadora, '') <> ''    and TR.ID_Transportadora in (%1)")
        .arg(transportadoras);
    // Foreign participants: no document, registration or town of Brazil. A carrier whose code a
    // third party has already is listed once, as the third party (Origem orders them).
    return QStringLiteral("Select Cast(%1 As VarChar(20)) as Cod_Part, T.Razao_Social, P.Codigo_Pais_BACEN as Codigo_Pais,"
                          " Case When T.ID_Pais = 55 Then T.CNPJ_CPF Else '' End as CNPJ_CPF,"
                          " Case When T.ID_Pais = 55 Then T.Inscricao_Estadual Else '' End as Inscricao_Estadual,"
                          " Case When T.ID_Pais = 55 Then M.Codigo_Municipio_IBGE Else '9999999' End as Codigo_Municipio_IBGE,"
                          " IsNull(T.Nr_Inscricao_SUFRAMA, '') as Nr_Inscricao_SUFRAMA, T.Endereco, T.Numero,"
                          " IsNull(T.Complemento, '') as Complemento, T.Bairro, T.Tipo_de_Pessoa, 0 as Origem"
                          "  From PG_Terceiro T"
                          "  Left Join PG_Pais P On P.ID_Pais = T.ID_Pais"
                          "  Left Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado and M.ID_Municipio = T.ID_Municipio"
                          "  Where T.ID_Terceiro in (%2)"
                          "  Union All  %3"
                          "  Order By Cod_Part, Origem")
        .arg(Coluna_Cod_Part(QStringLiteral("T")), partes.join(QStringLiteral("  Union  ")), carregadores);
}

// Lists the units used by the items, with their descriptions. The sub-selects give the codes from
// invoices, receipts and, when detailed, the stock; the outer select keeps those registered for
// the company. An invoice item with a piece count above zero counts as "PCS" whatever unit it
// carries.
QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Unidades() const
{
    const QString empresa = QString::number(frmMain->Empresa_Atual);
    const QString de = vx::sqlDate(Periodo_Inicial), ate = vx::sqlPeriodEnd(Periodo_Final);
    QStringList partes;
    // Items of the company's own invoices without an NF-e access key.
    partes << QStringLiteral("Select Case When I.Qtde_Pecas_Item_Fat > 0 Then 'PCS' Else I.Codigo_Unidade End From FA_Nota_Fiscal_Item I"
                             "  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                             "  Where N.ID_Empresa = %1    and N.ID_Status_Faturamento in (2, 3)"
                             "    and N.Data_Emissao_NF_Fat >= %2    and N.Data_Emissao_NF_Fat <= %3    and I.Codigo_Unidade is not null"
                             "    and IsNull(N.NF_Complementar_de_ICMS, 'N') <> 'S'    and IsNull(N.NF_Complementar_de_IPI, 'N') <> 'S'"
                             "    and IsNull(N.NF_Frete_Substituicao_Tributaria, 'N') <> 'S'    and N.Chave_Acesso_NFE is null")
                  .arg(empresa, de, ate);
    // The receipts are dated by their entry, the invoices above by their emission.
    partes << QStringLiteral("Select I.Codigo_Unidade From CO_Recebimento_Item I"
                             "  Inner Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
                             "  Where R.ID_Empresa = %1    and R.Data_Entrada_NF_Receb >= %2    and R.Data_Entrada_NF_Receb <= %3"
                             "    and R.ID_Status_Recebimento = 2")
                  .arg(empresa, de, ate);
    // Follows the same switch as the inventory block, so that without a detailed inventory its
    // units are not declared for nothing.
    if (Detalhar_Registros_de_Inventario)
        partes << QStringLiteral("Select PR.Codigo_Unidade From Vandrelux_DW.dbo.DW_Estoque D  Inner Join CE_Produto PR On PR.ID_Produto = D.ID_Produto"
                                 "  Where D.ID_Empresa = %1    and D.Data_do_Estoque = %2")
                      .arg(empresa, vx::sqlDate(Data_do_Estoque));
    return QStringLiteral("Select U.Codigo_Unidade, U.Descricao_Unidade  From PG_Unidade U  Where U.ID_Empresa = %1"
                          "    and U.Codigo_Unidade in (%2)  Order By U.Codigo_Unidade")
        .arg(empresa, partes.join(QStringLiteral("  Union  ")));
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_0(Arquivo_SPED &Arquivo)
{
    const int empresa = frmMain->Empresa_Atual;
    // The company's own entry among the third parties, from which its name, registrations and
    // address are read.
    const int proprio = Retornar_Terceiro_Empresa_Atual();
    Arquivo.Escrever_Registro(QStringLiteral("0000"),
                              {Versao_do_Layout, Finalidade, Formatar_Data_DDMMAAAA(Periodo_Inicial), Formatar_Data_DDMMAAAA(Periodo_Final),
                               Remover_Acentos(Retornar_Razao_Social_Terceiro(proprio)), Retornar_CNPJ_Empresa(empresa).trimmed(), QString(),
                               Retornar_Sigla_Estado_Empresa_Atual(), Retornar_Inscricao_Estadual_Terceiro(proprio),
                               Retornar_Codigo_Municipio_IBGE_Terceiro(proprio), Retornar_Inscricao_Municipal_Terceiro(proprio).trimmed(),
                               Retornar_Inscricao_SUFRAMA_Terceiro(proprio).trimmed(), Perfil, Atividade});
    Arquivo.Escrever_Registro(QStringLiteral("0001"), {QStringLiteral("0")});

    // The column order of this select is the contract with Campos_0005, which reads by position.
    // Area code and number are joined in the query, with nulls replaced first, because in SQL
    // Server adding a null to a text normally gives null.
    Arquivo.Escrever_Registro(
        QStringLiteral("0005"),
        Campos_0005(Select_Generico_Linha_Geral(
            QStringLiteral("Select IsNull(Nome_Fantasia, ''), IsNull(CEP, ''), IsNull(Endereco, ''), Numero, IsNull(Complemento, ''),"
                           " IsNull(Bairro, ''), IsNull(DDD_Comercial, '') + IsNull(Telefone_Comercial, ''),"
                           " IsNull(DDD_Fax, '') + IsNull(Telefone_Fax, ''), IsNull(EMail, '')  From PG_Terceiro  Where ID_Terceiro = ")
            + vx::sqlNumber(proprio))));

    // The states where the company assesses ICMS as substitute taxpayer, with its registration there.
    Reabrir_Tabela(cdsLF_Apuracao,
                   QStringLiteral("Select E.Sigla_Estado, Max(IsNull(A.Inscricao_Estadual_ST, '')) as Inscricao_Estadual_ST"
                                  "  From LF_Apuracao A  Inner Join PG_Estado E On E.ID_Pais = A.ID_Pais and E.Codigo_Estado = A.Codigo_Estado"
                                  "  Where A.ID_Empresa = %1    and A.Ano = %2    and A.Mes = %3    and A.Codigo_Estado <> %4"
                                  "  Group By E.Sigla_Estado  Order By E.Sigla_Estado")
                       .arg(empresa)
                       .arg(Periodo_Inicial.year())
                       .arg(Periodo_Inicial.month())
                       .arg(vx::sqlNumber(Converter_Texto_em_Inteiro(Retornar_Codigo_Estado_Empresa(empresa)))));
    // One line for each state other than the company's own that has an assessment in the month.
    // Max with the Group By folds several assessments of one state into one row and prefers a
    // filled registration over an empty one.
    for (cdsLF_Apuracao.first(); !cdsLF_Apuracao.eof(); cdsLF_Apuracao.next())
        Arquivo.Escrever_Registro(QStringLiteral("0015"), {texto(cdsLF_Apuracao, "Sigla_Estado").trimmed(),
                                                           Remover_Pontuacao(texto(cdsLF_Apuracao, "Inscricao_Estadual_ST"))});

    Reabrir_Tabela(cdsPG_Empresa,
                   QStringLiteral("Select C.Contabilista_Nome, C.Contabilista_CPF, C.Contabilista_CRC, C.Contabilista_Endereco,"
                                  " C.Contabilista_Numero, C.Contabilista_Complemento, C.Contabilista_Bairro, C.Contabilista_EMail,"
                                  " M.Codigo_Municipio_IBGE  From CT_Parametro C  Inner Join PG_Empresa E On E.ID_Empresa = C.ID_Empresa"
                                  "  Left Join PG_Municipio M On M.ID_Pais = E.ID_Pais and M.Codigo_Estado = E.Codigo_Estado"
                                  " and M.ID_Municipio = E.ID_Municipio  Where C.ID_Empresa = %1")
                       .arg(empresa));
    cdsPG_Empresa.first();
    // The town code passes through a number, which drops leading zeros; an empty one stays empty
    // instead of becoming 0. The left join allows for a company whose town is not found.
    const QString municipio = texto(cdsPG_Empresa, "Codigo_Municipio_IBGE").trimmed();
    Arquivo.Escrever_Registro(QStringLiteral("0100"),
                              {Remover_Acentos(texto(cdsPG_Empresa, "Contabilista_Nome")).trimmed(),
                               Remover_Pontuacao(texto(cdsPG_Empresa, "Contabilista_CPF")).trimmed(),
                               texto(cdsPG_Empresa, "Contabilista_CRC").trimmed(), QString(), QString(),
                               Remover_Acentos(texto(cdsPG_Empresa, "Contabilista_Endereco")).trimmed(),
                               inteiro(cdsPG_Empresa, "Contabilista_Numero"),
                               Remover_Acentos(texto(cdsPG_Empresa, "Contabilista_Complemento")).trimmed(),
                               Remover_Acentos(texto(cdsPG_Empresa, "Contabilista_Bairro")).trimmed(), QString(), QString(),
                               Remover_Acentos(texto(cdsPG_Empresa, "Contabilista_EMail")).trimmed(),
                               municipio.isEmpty() ? QString() : QString::number(municipio.toLongLong())});

    Reabrir_Tabela(cdsLF_Mercadoria, Sentenca_Participantes());
    QString anterior;
    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
        const QStringList campos = Campos_0150(cdsLF_Mercadoria);
        // The rows come ordered by code and then by origin, so repeated codes are neighbours and
        // the third party (0) comes before the carrier (1): the first is written and the rest
        // skipped. The null test lets the very first row through, whatever its code.
        if (!anterior.isNull() && campos.value(0) == anterior)
            continue;
        anterior = campos.value(0);
        Arquivo.Escrever_Registro(QStringLiteral("0150"), campos);
    }

    Reabrir_Tabela(cdsPG_Unidade, Sentenca_Unidades());
    for (cdsPG_Unidade.first(); !cdsPG_Unidade.eof(); cdsPG_Unidade.next())
        Arquivo.Escrever_Registro(QStringLiteral("0190"), {texto(cdsPG_Unidade, "Codigo_Unidade"),
                                                           Remover_Acentos(texto(cdsPG_Unidade, "Descricao_Unidade"))});
    // The rest of the block is written from here, after the units, since the item lines that
    // follow name them.
    Escrever_Fim_Bloco_0(Arquivo);
}

// ---- Block 0: items, assets, natures, texts, accounts and closing

QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Bloco_0(const Periodo_Itens &P)
{
    // Gathers the items of four sources under the same nine columns: exits, entries, the stock
    // snapshot and returned goods. Being static, it works from the values in P alone, so the query
    // can be built without a window. The columns of the four selects match by position and must be
    // changed together.
    const QString filtro_itens = Filtro_Livro(P.Empresa, P.Inicio, P.Fim);
    // An item with a product gets the padded product code, one without gets a code built from
    // company, series, invoice and item. The NCM falls back to the product of the sales order when
    // the item itself has none. The text is built in two halves, each with its own numbering from
    // %1 and each filled before they are joined.
    const QString itens_saidas =
        QStringLiteral("Select Case When I.ID_Produto_Item_Fat is null Then Cast(%1 As VarChar(20)) Else Cast(%2 As VarChar(60)) End as COD_ITEM,"
                       " IsNull(P.Descricao_Produto, I.Descricao_Item_Fat) as DESCR_ITEM, IsNull(P.Codigo_Unidade, 'TON') as UNID_INV, %3")
            .arg(Coluna_Codigo_Sem_Produto(QStringLiteral("S"), QStringLiteral("L.ID_Empresa"), QStringLiteral("I.ID_Serie"),
                                           QStringLiteral("I.ID_Nota_Fiscal"), QStringLiteral("I.ID_Nota_Fiscal_Item")),
                 Coluna_Produto(QStringLiteral("I.ID_Produto_Item_Fat"), P.Zeros_Produto), Coluna_Tipo_Item(true))
        + QStringLiteral(" as TIPO_ITEM, IsNull(CF.Classificacao_Fiscal, IsNull(CFV.Classificacao_Fiscal, '')) as COD_NCM,"
                         " 0 as Codigo_EX_TIPI, '72' as Codigo_Genero, '' as Codigo_Servico, IsNull(I.ID_Produto_Item_Fat, 0) as ID_Produto"
                         "  From LF_Mercadoria L"
                         "  Inner Join FA_Nota_Fiscal_Item I On Cast(I.ID_Serie As VarChar(5)) = L.Serie_Documento"
                         " and I.ID_Nota_Fiscal = L.Numero_Documento and I.ID_Entrada_Saida = L.ID_Entrada_Saida"
                         " and IsNull(I.ICMS_Aliquota_Item_Fat, 0) = L.Aliquota_ICMS"
                         "  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                         "  Left Join CE_Produto P On P.ID_Produto = I.ID_Produto_Item_Fat"
                         "  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                         "  Left Join PG_Classificacao_Fiscal CF On CF.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal"
                         "  Left Join VD_Pedido_Item PI On PI.ID_Pedido_Venda = I.ID_Pedido_Venda and PI.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
                         "  Left Join CE_Produto PV On PV.ID_Produto = PI.ID_Produto"
                         "  Left Join CE_Tipo_Produto TPV On TPV.ID_Tipo_Produto = PV.ID_Tipo_Produto"
                         "  Left Join PG_Classificacao_Fiscal CFV On CFV.Codigo_Classificacao_Fiscal = PV.Codigo_Classif_Fiscal"
                         "  Where %1    and L.Tipo_de_Documento = 'S'    and IsNull(N.Nota_Fiscal_de_Entrada, 'N') <> 'S'"
                         "    and N.Chave_Acesso_NFE is null")
              .arg(filtro_itens);
    // The same for receipts, where the book's document number is the receipt number. The join also
    // asks for the same nature and ICMS rate, as a document has one book row for each combination.
    // The natures listed in P.Naturezas_Excluidas are kept out.
    const QString itens_entradas =
        QStringLiteral("Select Case When I.ID_Produto is null Then Cast(%1 As VarChar(20)) Else Cast(%2 As VarChar(60)) End as COD_ITEM,"
                       " IsNull(P.Descricao_Produto, I.Descricao_Compl_Item) as DESCR_ITEM, IsNull(P.Codigo_Unidade, 'PCS') as UNID_INV, %3")
            .arg(Coluna_Codigo_Sem_Produto(QStringLiteral("E"), QStringLiteral("L.ID_Empresa"), QString(), QStringLiteral("L.Numero_Documento"),
                                           QStringLiteral("I.ID_Recebimento_Item")),
                 Coluna_Produto(QStringLiteral("I.ID_Produto"), P.Zeros_Produto), Coluna_Tipo_Item(true))
        + QStringLiteral(" as TIPO_ITEM, IsNull(CF.Classificacao_Fiscal, '') as COD_NCM,"
                         " 0 as Codigo_EX_TIPI, '72' as Codigo_Genero, '' as Codigo_Servico, IsNull(I.ID_Produto, 0) as ID_Produto"
                         "  From LF_Mercadoria L"
                         "  Inner Join CO_Recebimento_Item I On I.ID_Recebimento = L.Numero_Documento and I.ID_Entrada_Saida = L.ID_Entrada_Saida"
                         " and IsNull(I.ICMS_Aliquota_Receb_Item, 0) = L.Aliquota_ICMS"
                         "  Inner Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
                         "  Left Join CE_Produto P On P.ID_Produto = I.ID_Produto"
                         "  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                         "  Left Join PG_Classificacao_Fiscal CF On CF.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal"
                         "  Where %1    and L.Tipo_de_Documento = 'E'    and %2").arg(filtro_itens, Fora_das_Naturezas(P.Naturezas_Excluidas));
    // The stock snapshot's products only when the inventory is detailed.
    const QString itens_estoque = QStringLiteral("Select Cast(%1 As VarChar(60)) as COD_ITEM, P.Descricao_Produto as DESCR_ITEM, 'TON' as UNID_INV, %2")
                                      .arg(Coluna_Produto(QStringLiteral("D.ID_Produto"), P.Zeros_Produto), Coluna_Tipo_Item(false))
                                  + QStringLiteral(" as TIPO_ITEM, IsNull(CF.Classificacao_Fiscal, '') as COD_NCM,"
                                                   " 0 as Codigo_EX_TIPI, '72' as Codigo_Genero, '' as Codigo_Servico, D.ID_Produto as ID_Produto"
                                                   "  From Vandrelux_DW.dbo.DW_Estoque D  Inner Join CE_Produto P On P.ID_Produto = D.ID_Produto"
                                                   "  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                         "  Left Join PG_Classificacao_Fiscal CF On CF.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal"
                                                   "  Where D.ID_Empresa = %1    and D.Data_do_Estoque = %2    and %3")
                                        .arg(vx::sqlNumber(P.Empresa), vx::sqlDate(P.Estoque),
                                             P.Inventario ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"));
    // The product of the first item of the first return invoice of a receipt with returns.
    const QString itens_retornados =
        QStringLiteral("Select Cast(%1 As VarChar(60)) as COD_ITEM, P.Descricao_Produto as DESCR_ITEM, P.Codigo_Unidade as UNID_INV, %2")
            .arg(Coluna_Produto(QStringLiteral("P.ID_Produto"), P.Zeros_Produto), Coluna_Tipo_Item(false))
        + QStringLiteral(" as TIPO_ITEM, IsNull(CF.Classificacao_Fiscal, '') as COD_NCM,"
                         " 0 as Codigo_EX_TIPI, '72' as Codigo_Genero, '' as Codigo_Servico, P.ID_Produto as ID_Produto"
                         "  From LF_Mercadoria L"
                         "  Inner Join CE_Produto P On P.ID_Produto = (Select Top 1 FI.ID_Produto_Item_Fat From CO_Recebimento_Retorno RR"
                         "  Inner Join FA_Nota_Fiscal_Item FI On FI.ID_Serie = RR.ID_Serie and FI.ID_Nota_Fiscal = RR.ID_Nota_Fiscal"
                         "  Where RR.ID_Recebimento = L.Numero_Documento  Order By RR.ID_Serie, RR.ID_Nota_Fiscal, FI.ID_Nota_Fiscal_Item)"
                         "  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                         "  Left Join PG_Classificacao_Fiscal CF On CF.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal"
                         "  Where %1    and L.Tipo_de_Documento = 'E'"
                         "    and (Select Sum(RR.Valor_Mercadoria_Retorno) From CO_Recebimento_Retorno RR"
                         " Where RR.ID_Recebimento = L.Numero_Documento) > 0")
              .arg(filtro_itens);
    // Union drops rows that are equal in all the columns, so a product sold and received with the
    // same data appears once. The four texts go in through one arg() call, which does not look for
    // markers inside the inserted SQL.
    return QStringLiteral("Select X.COD_ITEM, X.DESCR_ITEM, X.UNID_INV, X.TIPO_ITEM, X.COD_NCM, X.Codigo_EX_TIPI, X.Codigo_Genero,"
                          " X.Codigo_Servico, X.ID_Produto  From (%1  Union  %2  Union  %3  Union  %4) X  Order By X.COD_ITEM")
        .arg(itens_saidas, itens_entradas, itens_estoque, itens_retornados);
}

QString TfrmLF_Escrituracao_Fiscal_Digital::Comando_Aliquotas(int Empresa, int Produto, int Terceiro)
{
    // Builds the request for a product's rates with the same third party as origin and
    // destination; Escrever_0200 passes the company itself.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(Empresa));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Produto));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_origem"), QString::number(Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_destino"), QString::number(Terceiro));
    return Texto_Comando_XML(comando);
}

vx::Decimal TfrmLF_Escrituracao_Fiscal_Digital::Aliquota_ICMS_Resposta(const QDomDocument &Resposta)
{
    // An absent element, an empty one and "0" all give a zero rate without reaching the
    // conversion.
    const QString aliquota = Resposta.documentElement().firstChildElement(QStringLiteral("aliquota_icms")).text().trimmed();
    if (aliquota.isEmpty() || aliquota == QLatin1String("0"))
        return vx::Decimal();
    return vx::strToDecimal(aliquota);
}

// Looks up the entry natures of three CFOP endings for the current company. The items (0200) and
// the natures (0400) both exclude this list, so it is built in one place to keep the two registers
// in step.
QList<int> TfrmLF_Escrituracao_Fiscal_Digital::Naturezas_Fora_Bloco_0() const
{
    QList<int> naturezas;
    for (const char *cfop : {"252", "302", "352"})
        naturezas << Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("E"), frmMain->Empresa_Atual);
    return naturezas;
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_0220(Arquivo_SPED &Arquivo, int Produto, const QString &Unidade)
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual), produto = vx::sqlNumber(Produto);
    // From and Where are shared by the two queries below, so both look at the same invoices of the
    // product in the period.
    const QString notas_do_produto = QStringLiteral("  From FA_Nota_Fiscal_Item I  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie"
                                         " and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                                         "  Where N.ID_Empresa = %1    and N.ID_Status_Faturamento = 3    and N.Data_Emissao_NF_Fat >= %2"
                                         "    and N.Data_Emissao_NF_Fat <= %3    and I.ID_Produto_Item_Fat = %4")
                              .arg(empresa, vx::sqlDate(Periodo_Inicial), vx::sqlPeriodEnd(Periodo_Final), produto);
    // The factor is the quantity of one piece: 12.5 invoiced for 50 pieces gives 0.25, written
    // with six decimals. The condition added at the end keeps a zero piece count out of the
    // division.
    const vx::Decimal fator = vx::strToDecimalDef(Select_Generico_Valor_SLF(
        QStringLiteral("Select Top 1 I.Quantidade_Item_Fat / I.Qtde_Pecas_Item_Fat") + notas_do_produto + QStringLiteral("    and I.Qtde_Pecas_Item_Fat > 0")));
    // Ends here when a factor was found, so an item gets at most one 0220 line; the rule for early
    // invoices below is the alternative.
    if (fator > vx::Decimal()) {
        Arquivo.Escrever_Registro(QStringLiteral("0220"), {QStringLiteral("PCS"), Arquivo_SPED::Valor(fator, QStringLiteral("########0.000000"))});
        return;
    }
    // Items invoiced in pieces before February 2012 were weighed as one ton a piece.
    if (Unidade == QLatin1String("PCS")
        && vx::strToIntDef(Select_Generico_Valor_SLF(QStringLiteral("Select Count(*)") + notas_do_produto
                                                     + QStringLiteral("    and N.Data_Emissao_NF_Fat < '20120201'    and I.Codigo_Unidade = 'PCS'")),
                           0)
               > 0)
        Arquivo.Escrever_Registro(QStringLiteral("0220"), {QStringLiteral("TON"), Arquivo_SPED::Valor(vx::Decimal(1), QStringLiteral("########0.000000"))});
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_0200(Arquivo_SPED &Arquivo)
{
    // The inputs of the query are copied into a plain structure because Sentenca_Itens_Bloco_0 is
    // static and sees none of the form's members.
    Periodo_Itens periodo;
    periodo.Empresa = frmMain->Empresa_Atual;
    periodo.Inicio = Periodo_Inicial;
    periodo.Fim = Periodo_Final;
    periodo.Estoque = Data_do_Estoque;
    periodo.Zeros_Produto = Zeros_a_Esquerda_Produto;
    periodo.Inventario = Detalhar_Registros_de_Inventario;
    periodo.Naturezas_Excluidas = Naturezas_Fora_Bloco_0();
    Reabrir_Tabela(cdsLF_Mercadoria, Sentenca_Itens_Bloco_0(periodo));
    const int proprio = Retornar_Terceiro_por_CNPJ_Empresa(periodo.Empresa);
    const vx::ClientDataSet &I = cdsLF_Mercadoria;
    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
        const int produto = int(I.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
        vx::Decimal aliquota;
        // The rate is asked from the server item by item, and just for items with a product. The
        // answer goes through the main form's shared XML document, so it is read right after
        // loading; when loading fails the rate stays zero and the line is still written.
        if (produto > 0 && Carregar_XML(frmMain->Resultado_XML, Enviar_Comando_Geral(Comando_Aliquotas(periodo.Empresa, produto, proprio))))
            aliquota = Aliquota_ICMS_Resposta(frmMain->Resultado_XML);
        const QString unidade = texto(I, "UNID_INV").trimmed();
        Arquivo.Escrever_Registro(QStringLiteral("0200"),
                                  {texto(I, "COD_ITEM").trimmed(), Remover_Acentos(texto(I, "DESCR_ITEM")).trimmed(), QString(), QString(), unidade,
                                   texto(I, "TIPO_ITEM"), Remover_Pontuacao(texto(I, "COD_NCM")).trimmed(), inteiro(I, "Codigo_EX_TIPI"),
                                   texto(I, "Codigo_Genero"), texto(I, "Codigo_Servico"), Arquivo_SPED::Valor(aliquota)});
        // The conversion line belongs to the item and has to follow it directly. Escrever_0220
        // runs its own single-value queries and does not reopen cdsLF_Mercadoria, so the loop
        // keeps its place.
        Escrever_0220(Arquivo, produto, unidade);
    }
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Fim_Bloco_0(Arquivo_SPED &Arquivo)
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const int versao = Versao_do_Layout.toInt();
    const QString filtro_periodo = Filtro_Livro(frmMain->Empresa_Atual, Periodo_Inicial, Periodo_Final);
    // The items come before the assets, natures and texts; this also finishes with
    // cdsLF_Mercadoria, which is reopened further down for the observations.
    Escrever_0200(Arquivo);

    // The month's fixed assets whose ICMS credit is taken in 48 instalments, by asset code.
    if (versao >= 4) {
        Reabrir_Tabela(cdsLF_CIAP_Movto, QStringLiteral("Select Distinct Codigo_do_Bem  From LF_CIAP_Movto  Where ID_Empresa = %1    and Ano = %2"
                                                        "    and Mes = %3  Order By Codigo_do_Bem")
                                             .arg(empresa)
                                             .arg(Periodo_Inicial.year())
                                             .arg(Periodo_Inicial.month()));
        for (cdsLF_CIAP_Movto.first(); !cdsLF_CIAP_Movto.eof(); cdsLF_CIAP_Movto.next()) {
            // Cutting at 60 characters can leave a blank at the end, hence the second trim. The
            // result serves as both the code and the description of the asset.
            const QString bem = Remover_Acentos(texto(cdsLF_CIAP_Movto, "Codigo_do_Bem")).trimmed().left(60).trimmed();
            Arquivo.Escrever_Registro(QStringLiteral("0300"), {bem, QStringLiteral("1"), bem, QString(), QStringLiteral("122030"), QStringLiteral("48")});
            // Each 0305 completes the 0300 just written, so the two are written as a pair inside
            // the loop.
            Arquivo.Escrever_Registro(QStringLiteral("0305"), {QStringLiteral("005001"), QStringLiteral("Aplicacao Geral"), QStringLiteral("120")});
        }
    }

    // The natures of the period's documents (from 2010 the entries' only), by CFOP.
    Reabrir_Tabela(cdsPG_Entrada_Saida,
                   QStringLiteral("Select Distinct L.CFOP_NF, E.Descricao_Entrada_Saida  From LF_Mercadoria L"
                                  "  Inner Join PG_Entrada_Saida E On E.ID_Empresa = L.ID_Empresa and E.ID_Entrada_Saida = L.ID_Entrada_Saida"
                                  "  Where %1    and %2    and %3  Order By L.CFOP_NF, E.Descricao_Entrada_Saida")
                       .arg(filtro_periodo, Fora_das_Naturezas(Naturezas_Fora_Bloco_0()),
                            Periodo_Inicial >= QDate(2010, 1, 1) ? QStringLiteral("L.Tipo_de_Documento = 'E'") : QStringLiteral("1 = 1")));
    for (cdsPG_Entrada_Saida.first(); !cdsPG_Entrada_Saida.eof(); cdsPG_Entrada_Saida.next())
        Arquivo.Escrever_Registro(QStringLiteral("0400"), {Remover_Pontuacao(texto(cdsPG_Entrada_Saida, "CFOP_NF")).trimmed(),
                                                           Remover_Acentos(texto(cdsPG_Entrada_Saida, "Descricao_Entrada_Saida")).trimmed()});

    // The exits' invoice texts C110 refers to.
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Texto,
                   QStringLiteral("Select Right('00000' + Cast(L.Numero_Documento As VarChar(20)), 6) as Codigo_Texto,"
                                  " Substring(X.Texto_NF_Faturamento, 1, 200) as Texto_NF_Faturamento  From LF_Mercadoria L"
                                  "  Inner Join FA_Nota_Fiscal N On Cast(N.ID_Serie As VarChar(5)) = L.Serie_Documento and N.ID_Nota_Fiscal = L.Numero_Documento"
                                  "  Inner Join FA_Nota_Fiscal_Texto X On X.ID_Serie = N.ID_Serie and X.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
                                  "  Where %1    and L.Tipo_de_Documento = 'S'    and IsNull(N.Nota_Fiscal_de_Entrada, 'N') <> 'S'"
                                  "    and N.Chave_Acesso_NFE is null    and X.Texto_NF_Faturamento is not null"
                                  "  Group By L.Numero_Documento, Substring(X.Texto_NF_Faturamento, 1, 200)"
                                  "  Order By L.Numero_Documento, Substring(X.Texto_NF_Faturamento, 1, 200)")
                       .arg(filtro_periodo));
    // Document 12 gets the code 000012, and Escrever_C110 pads the number in the same way, which
    // is what links the two registers. Line breaks are taken out because a register is one line of
    // the file.
    for (cdsFA_Nota_Fiscal_Texto.first(); !cdsFA_Nota_Fiscal_Texto.eof(); cdsFA_Nota_Fiscal_Texto.next())
        Arquivo.Escrever_Registro(QStringLiteral("0450"),
                                  {texto(cdsFA_Nota_Fiscal_Texto, "Codigo_Texto").trimmed().rightJustified(6, QLatin1Char('0')),
                                   Remover_Quebras_de_Linha(Remover_Acentos(texto(cdsFA_Nota_Fiscal_Texto, "Texto_NF_Faturamento"))).trimmed().left(255).trimmed()});

    // The observations of the entries of transport, energy and communication (C190's COD_OBS), by code.
    Reabrir_Tabela(cdsLF_Mercadoria,
                   QStringLiteral("Select Distinct Right('00000' + Cast(L.Numero_Documento As VarChar(20)), 6) as Codigo_Observacao,"
                                  " RTrim(L.Observacao) as Observacao, E.Codigo_do_Modelo  From LF_Mercadoria L"
                                  "  Inner Join PG_Especie E On E.ID_Especie = L.ID_Especie"
                                  "  Inner Join CO_Recebimento R On R.ID_Empresa = L.ID_Empresa and R.ID_Recebimento = L.Numero_Documento"
                                  " and R.ID_Terceiro = L.ID_Terceiro and R.Data_Emissao_NF_Receb = L.Data_de_Emissao"
                                  "  Where %1    and L.Tipo_de_Documento = 'E'    and E.Codigo_do_Modelo in ('08', '06', '21')"
                                  "    and LTrim(RTrim(IsNull(L.Observacao, ''))) <> ''  Order By 1")
                       .arg(filtro_periodo));
    // The query repeats Right(...) over five zeros: any number has at least one digit, so six
    // characters are there to take. Order By 1 sorts by that code.
    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next())
        Arquivo.Escrever_Registro(QStringLiteral("0460"),
                                  {texto(cdsLF_Mercadoria, "Codigo_Observacao").trimmed(),
                                   Remover_Quebras_de_Linha(Remover_Acentos(texto(cdsLF_Mercadoria, "Observacao"))).trimmed().left(255)});

    if (versao >= 4) {
        // The account number is the one written in each 0300 line above; the two literals must
        // change together, and both are written from layout 004 on.
        Arquivo.Escrever_Registro(QStringLiteral("0500"), {Arquivo_SPED::Data(Periodo_Inicial), QStringLiteral("01"), QStringLiteral("A"),
                                                           QStringLiteral("1"), QStringLiteral("122030"),
                                                           QStringLiteral("(-) DEPRECIAÇÃO ACUMULADA - MAQUINAS E EQUIPAMENTOS")});
        Reabrir_Tabela(cdsPG_Centro_Custo, QStringLiteral("Select ID_Centro_Custo, Descricao_CC  From PG_Centro_Custo  Where ID_Empresa = %1"
                                                          "  Order By ID_Centro_Custo")
                                               .arg(empresa));
        // The cost centres are padded to six digits, so centre 51 becomes 000051, and they are all
        // dated with the start of the period.
        for (cdsPG_Centro_Custo.first(); !cdsPG_Centro_Custo.eof(); cdsPG_Centro_Custo.next())
            Arquivo.Escrever_Registro(QStringLiteral("0600"),
                                      {Arquivo_SPED::Data(Periodo_Inicial), inteiro(cdsPG_Centro_Custo, "ID_Centro_Custo").rightJustified(6, QLatin1Char('0')),
                                       Remover_Acentos(texto(cdsPG_Centro_Custo, "Descricao_CC")).trimmed()});
    }
    // The closing line counts itself: with 41 lines of block 0 written before it, it says 42,
    // padded to nine digits.
    Arquivo.Escrever_Registro(QStringLiteral("0990"), {QString::number(Arquivo.Total_Linhas_Bloco(QLatin1Char('0')) + 1).rightJustified(9, QLatin1Char('0'))});
}

// ---- Block C: the goods documents

QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Documentos(int Empresa, const QDate &Inicio, const QDate &Fim, const QStringList &Modelos)
{
    // Builds the list of fiscal documents, one row for each, for the given models. The book has a
    // row for each nature and rate of a document; the inner select completes these rows from the
    // receipt or the invoice, the voided numbers are added to them, and the outer select groups
    // them. Blocks C and D loop over the result and their helpers read its columns by name.
    QStringList modelos;
    for (const QString &m : Modelos)
        modelos << vx::sqlText(m);
    const QString empresa = vx::sqlNumber(Empresa);
    // The order of the COD_SIT cases is their priority: status 3 in the book comes first, as "04"
    // when the invoice has status 8 and "02" otherwise, then "08" for the listed natures, "06" for
    // complementary documents, and "00" for the rest. A cancelled complementary invoice is thus
    // "02". Receipt and invoice are left joins, so a column that exists in both is taken through
    // IsNull from whichever matched.
    const QString livro =
        QStringLiteral(
            "Select L.ID_Empresa, L.NF_Serie, L.NF_Numero, L.Tipo_de_Documento, L.ID_Terceiro, L.ID_Especie,"
            " Case When L.Tipo_de_Documento = 'E' Then '0' Else '1' End as IND_OPER,"
            " Case When L.Tipo_de_Documento = 'E' Then 1 Else 0 End as IND_EMIT, %1 as COD_PART, E.Codigo_do_Modelo as COD_MOD,"
            " Case When L.ID_Status_Mercadoria = 3 and N.ID_Status_Faturamento = 8 Then '04'"
            "  When L.ID_Status_Mercadoria = 3 Then '02'"
            // Natures of the goods sent for industrialisation on order and returned (CFOP 602, 604, 605).
            "  When exists (Select 1 From FA_Nota_Fiscal_Item NI Where NI.ID_Serie = N.ID_Serie and NI.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
            " and NI.ID_Entrada_Saida in (Select ES.ID_Entrada_Saida From PG_Entrada_Saida ES  Where ES.ID_Empresa = L.ID_Empresa"
            " and ((ES.Identificador_CFOP = '604' and ES.Tipo_Entrada_Saida = 'E')"
            " or (ES.Identificador_CFOP in ('602', '605') and ES.Tipo_Entrada_Saida = 'S'))))"
            "   or exists (Select 1 From CO_Recebimento_Item RI Where RI.ID_Recebimento = R.ID_Recebimento"
            " and RI.ID_Entrada_Saida in (Select ES.ID_Entrada_Saida From PG_Entrada_Saida ES  Where ES.ID_Empresa = L.ID_Empresa"
            " and ES.Identificador_CFOP in ('602', '604', '605') and ES.Tipo_Entrada_Saida = 'E')) Then '08'"
            "  When N.NF_Complementar_de_ICMS = 'S' or N.NF_Complementar_de_IPI = 'S' or N.NF_Frete_Substituicao_Tributaria = 'S'"
            "   or R.ID_Pedido_Compra_NF_Compl is not null Then '06'"
            "  Else '00' End as COD_SIT,"
            " IsNull(N.Chave_Acesso_NFE, IsNull(R.Chave_Acesso_NFE_Recebimento, '')) as Chave_Acesso_NFE,"
            " L.Data_de_Emissao, L.Data_de_Entrada_ou_Saida, IsNull(N.ID_Responsavel_Frete, R.ID_Responsavel_Frete) as IND_FRT,"
            " Case When X.ID_Nota_Fiscal is null Then null Else L.Numero_Documento End as Codigo_Texto,"
            " IsNull(N.Nota_Fiscal_de_Entrada, 'N') as Nota_Fiscal_de_Entrada,"
            // The finalised receipts of the book row's supplier invoice.
            " IsNull((Select Min(RI.ID_Entrada_Saida) From CO_Recebimento_Item RI Where RI.ID_Recebimento in (Select R2.ID_Recebimento "
            "From CO_Recebimento R2  Where R2.ID_Empresa = L.ID_Empresa and R2.ID_Terceiro = L.ID_Terceiro"
            " and R2.Nota_Fiscal_Receb = L.NF_Numero and R2.Data_Emissao_NF_Receb = L.Data_de_Emissao and R2.ID_Status_Recebimento = 2)),"
            "  IsNull((Select Min(NI.ID_Entrada_Saida) From FA_Nota_Fiscal N2  Inner Join FA_Nota_Fiscal_Item NI On NI.ID_Serie = N2.ID_Serie"
            " and NI.ID_Nota_Fiscal = N2.ID_Nota_Fiscal  Where N2.ID_Empresa = L.ID_Empresa and N2.ID_Nota_Fiscal = L.NF_Numero"
            " and N2.ID_Terceiro = L.ID_Terceiro and N2.Data_Emissao_NF_Fat = L.Data_de_Emissao and N2.ID_Status_Faturamento = 3),"
            "  L.ID_Entrada_Saida)) as ID_Entrada_Saida,"
            " IsNull((Select Max(R2.ID_Condicao_Pagamento) "
            "From CO_Recebimento R2  Where R2.ID_Empresa = L.ID_Empresa and R2.ID_Terceiro = L.ID_Terceiro"
            " and R2.Nota_Fiscal_Receb = L.NF_Numero and R2.Data_Emissao_NF_Receb = L.Data_de_Emissao and R2.ID_Status_Recebimento = 2), N.ID_Condicao_Pagamento) as ID_Condicao_Pagamento,"
            " IsNull(Case When L.Tipo_de_Documento = 'S'"
            "  Then (Select Top 1 TP.Controle_por_Lote From FA_Nota_Fiscal_Item NI  Inner Join CE_Produto P On P.ID_Produto = NI.ID_Produto_Item_Fat"
            "   Inner Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
            "   Where NI.ID_Serie = N.ID_Serie and NI.ID_Nota_Fiscal = N.ID_Nota_Fiscal  Order By NI.ID_Nota_Fiscal_Item)"
            "  Else (Select Top 1 TP.Controle_por_Lote From CO_Recebimento_Item RI  Inner Join CE_Produto P On P.ID_Produto = RI.ID_Produto"
            "   Inner Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
            "   Where RI.ID_Recebimento = R.ID_Recebimento  Order By RI.ID_Recebimento_Item) End, 'N') as Produto_Controlado_por_Lote,"
            " IsNull(L.Valor_Total_NF, 0) as Valor_Total_NF,"
            " Case When IsNull(IsNull((Select Sum(RR.Valor_Mercadoria_Retorno) From CO_Recebimento_Retorno RR Where RR.ID_Recebimento = R.ID_Recebimento),"
            "  (Select Sum(FR.Valor_Mercadoria_Retorno) From FA_Nota_Fiscal_Retorno FR Where FR.ID_Serie = N.ID_Serie"
            " and FR.ID_Nota_Fiscal = N.ID_Nota_Fiscal)), 0) > 0"
            "  Then IsNull(L.ICMS_Base, 0) + IsNull(L.ICMS_Isento, 0) + IsNull(L.ICMS_Outros, 0)"
            "  Else 0 End as VL_MERC_Livro,"
            " Case When R.ID_Recebimento is not null Then IsNull(R.Valor_Mercadoria_Receb, 0) - IsNull(R.Valor_Absoluto_Zona_Franca, 0)"
            "  Else IsNull(N.Valor_Total_Mercadoria_Fat, 0) End as VL_MERC,"
            " IsNull(R.Valor_Frete_Receb, IsNull(N.Valor_Total_Frete_NF_Fat, 0)) as VL_FRT,"
            " IsNull(R.Valor_Seguro_Receb, IsNull(N.Valor_Total_Seguro_NF_Fat, 0)) as VL_SEG, 0.00 as VL_OUT_DA,"
            " IsNull(L.ICMS_Base, 0) as VL_BC_ICMS, IsNull(L.ICMS_Valor, 0) as VL_ICMS, IsNull(L.IPI_Valor, 0) as VL_IPI,"
            // The invoice's PIS and COFINS are its items'.
            " IsNull(R.PIS_Valor_Total_Receb, IsNull((Select Sum(NI.PIS_Valor_Item_Fat) From FA_Nota_Fiscal_Item NI"
            " Where NI.ID_Serie = N.ID_Serie and NI.ID_Nota_Fiscal = N.ID_Nota_Fiscal), 0)) as VL_PIS,"
            " IsNull(R.COFINS_Valor_Total_Receb, IsNull((Select Sum(NI.COFINS_Valor_Item_Fat) From FA_Nota_Fiscal_Item NI"
            " Where NI.ID_Serie = N.ID_Serie and NI.ID_Nota_Fiscal = N.ID_Nota_Fiscal), 0)) as VL_COFINS,"
            " IsNull(L.ICMS_Isento, 0) as ICMS_Isento, IsNull(L.ICMS_Outros, 0) as ICMS_Outros,"
            " IsNull(IsNull((Select Sum(RR.Valor_Mercadoria_Retorno) From CO_Recebimento_Retorno RR Where RR.ID_Recebimento = R.ID_Recebimento),"
            "  (Select Sum(FR.Valor_Mercadoria_Retorno) From FA_Nota_Fiscal_Retorno FR Where FR.ID_Serie = N.ID_Serie"
            " and FR.ID_Nota_Fiscal = N.ID_Nota_Fiscal)), 0) as Valor_Mercadoria_Retorno,"
            " IsNull(C.Percentual_PIS, 0) as Percentual_PIS, IsNull(C.Percentual_COFINS, 0) as Percentual_COFINS"
            "  From LF_Mercadoria L"
            "  Inner Join PG_Terceiro T On T.ID_Terceiro = L.ID_Terceiro"
            "  Inner Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado and M.ID_Municipio = T.ID_Municipio"
            "  Inner Join PG_Especie E On E.ID_Especie = L.ID_Especie"
            "  Inner Join CT_Parametro C On C.ID_Empresa = L.ID_Empresa"
            "  Left Join CO_Recebimento R On R.ID_Empresa = L.ID_Empresa and R.ID_Recebimento = L.Numero_Documento and R.ID_Terceiro = L.ID_Terceiro"
            " and R.Data_Emissao_NF_Receb = L.Data_de_Emissao"
            "  Left Join FA_Nota_Fiscal N On N.ID_Empresa = L.ID_Empresa and Cast(N.ID_Serie As VarChar(5)) = L.Serie_Documento"
            " and N.ID_Nota_Fiscal = L.Numero_Documento"
            "  Left Join FA_Nota_Fiscal_Texto X On X.ID_Serie = N.ID_Serie and X.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
            "  Where L.ID_Empresa = %2    and L.Data_de_Entrada_ou_Saida >= %3    and L.Data_de_Entrada_ou_Saida <= %4"
            "    and IsNull(E.Codigo_do_Modelo, '') <> ''")
            .arg(Coluna_Cod_Part(QStringLiteral("T")), empresa, vx::sqlDate(Inicio), vx::sqlPeriodEnd(Fim));
    // Voided NF-e numbers: exits of model 55 without third party or values.
    const QString inutilizadas =
        QStringLiteral("Select I.ID_Empresa, '0', I.ID_Nota_Fiscal, 'S', 0, null, '1', 0, '0', '55', '05', '',"
                       " I.NFE_Data_Protocolo_Envio, I.NFE_Data_Protocolo_Envio, null, null, 'N', 0, null, 'N',"
                       " 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00"
                       "  From FA_Nota_Fiscal_Inutilizacao I"
                       "  Where I.ID_Empresa = %1    and I.ID_Status_NF_Inutilizacao = 3"
                       "    and I.NFE_Data_Protocolo_Envio >= %2    and I.NFE_Data_Protocolo_Envio <= %3")
            .arg(empresa, vx::sqlDate(Inicio), vx::sqlPeriodEnd(Fim));
    // The same list is used for the select and for the Group By, so each column that is not
    // aggregated is grouped. A new column must enter here and in both halves of the union, at the
    // same position. For a document with two rates, bases of 100 and 50 add up to 150, while goods
    // of 150 read from its receipt stand on both rows and Max keeps 150.
    const QString chaves = QStringLiteral(
        "D.ID_Empresa, D.NF_Serie, D.NF_Numero, D.Tipo_de_Documento, D.ID_Terceiro, D.ID_Especie, D.IND_OPER, D.IND_EMIT, D.COD_PART,"
        " D.COD_MOD, D.COD_SIT, D.Chave_Acesso_NFE, D.Data_de_Emissao, D.Data_de_Entrada_ou_Saida, D.IND_FRT, D.Codigo_Texto,"
        " D.Nota_Fiscal_de_Entrada, D.ID_Entrada_Saida, D.ID_Condicao_Pagamento, D.Produto_Controlado_por_Lote");
    // Union All: two book rows of equal values are two rows to sum, not one. The book's values are
    // summed over the document's rows; those read from its receipt or invoice (goods, freight,
    // insurance, PIS, COFINS) are the same on each row and taken once.
    return QStringLiteral("Select %1, Case When D.ID_Condicao_Pagamento is null Then 2 Else 1 End as IND_PGTO,"
                          " Sum(D.Valor_Total_NF) as Valor_Total_NF,"
                          " Case When Avg(D.Valor_Mercadoria_Retorno) > 0 Then Sum(D.VL_MERC_Livro) Else Max(D.VL_MERC) End as VL_MERC,"
                          " Max(D.VL_FRT) as VL_FRT, Max(D.VL_SEG) as VL_SEG, Sum(D.VL_OUT_DA) as VL_OUT_DA, Sum(D.VL_BC_ICMS) as VL_BC_ICMS,"
                          " Sum(D.VL_ICMS) as VL_ICMS, Sum(D.VL_IPI) as VL_IPI, Max(D.VL_PIS) as VL_PIS, Max(D.VL_COFINS) as VL_COFINS,"
                          " Sum(D.ICMS_Isento) as ICMS_Isento, Sum(D.ICMS_Outros) as ICMS_Outros,"
                          " Avg(D.Valor_Mercadoria_Retorno) as Valor_Mercadoria_Retorno, Avg(D.Percentual_PIS) as Percentual_PIS,"
                          " Avg(D.Percentual_COFINS) as Percentual_COFINS"
                          "  From (%2  Union All  %3) D"
                          "  Where D.COD_MOD in (%4)    and D.Nota_Fiscal_de_Entrada <> 'S'"
                          "  Group By %1"
                          "  Order By D.Tipo_de_Documento, D.NF_Serie, D.NF_Numero, D.ID_Terceiro")
        .arg(chaves, livro, inutilizadas, modelos.join(QStringLiteral(", ")));
}

void TfrmLF_Escrituracao_Fiscal_Digital::Abrir_Documentos(const QStringList &Modelos)
{
    // Replaces the rows of cdsLF_Mercadoria, so it must not be called inside a loop over
    // documents. The cursor's row is then the current document for the register writers.
    Reabrir_Tabela(cdsLF_Mercadoria, Sentenca_Documentos(frmMain->Empresa_Atual, Periodo_Inicial, Periodo_Final, Modelos));
}

// Reads a document's PIS or COFINS from the accounting entries. The year and month are those of
// the entry or exit date, not of the emission, which is matched in full. Lot 1 is searched for
// entries and lot 2 for exits, on the two accounts set up for the tax.
vx::Decimal TfrmLF_Escrituracao_Fiscal_Digital::Imposto_Contabilidade(const char *Imposto, int Empresa, int Terceiro, const QString &Tipo,
                                                                        int Numero, const QDateTime &Emissao, const QDateTime &Entrada_Saida)
{
    // The name is compared as a QByteArray: comparing the two char pointers would compare
    // addresses, not letters. value() gives an empty account when the list is shorter than two.
    const QStringList contas = Contas_PIS_COFINS(QByteArray(Imposto) == "PIS", Empresa);
    Reabrir_Tabela(cdsCT_Lancamento,
                   QStringLiteral("Select ID_Conta_Contabil, Sum(IsNull(Valor_Credito, 0)) as Valor_Credito, Sum(IsNull(Valor_Debito, 0)) as Valor_Debito"
                                  "  From CT_Lancamento  Where ID_Empresa = %1    and Ano = %2    and Mes = %3    and ID_Terceiro = %4"
                                  "    and Documento_Numero = %5    and Data_de_Emissao = %6    and ID_Lote = %7"
                                  "    and ID_Conta_Contabil in (%8, %9)  Group By ID_Conta_Contabil  Order By ID_Conta_Contabil")
                       .arg(vx::sqlNumber(Empresa))
                       .arg(Entrada_Saida.date().year())
                       .arg(Entrada_Saida.date().month())
                       .arg(vx::sqlNumber(Terceiro), vx::sqlNumber(Numero), vx::sqlDateTime(Emissao),
                            Tipo == QLatin1String("E") ? QStringLiteral("1") : QStringLiteral("2"), vx::sqlText(contas.value(0)),
                            vx::sqlText(contas.value(1))));
    // The rows are summed by account and ordered by account number; the first one decides and a
    // second is not added to it.
    cdsCT_Lancamento.first();
    if (cdsCT_Lancamento.eof())
        return vx::Decimal();
    const vx::Decimal debito = cdsCT_Lancamento.fieldByName(QStringLiteral("Valor_Debito"))->asDecimal();
    const vx::Decimal credito = cdsCT_Lancamento.fieldByName(QStringLiteral("Valor_Credito"))->asDecimal();
    // A debit above zero wins over a credit: 16.50 on the debit side is returned whatever the
    // credit. With neither above zero the result is zero, the same as for a document without
    // entries.
    if (debito > vx::Decimal())
        return debito.round(2);
    if (credito > vx::Decimal())
        return credito.round(2);
    return vx::Decimal();
}

vx::Decimal TfrmLF_Escrituracao_Fiscal_Digital::PIS_Contabilidade(int Empresa, int Terceiro, const QString &Tipo, int Numero,
                                                                    const QDateTime &Emissao, const QDateTime &Entrada_Saida)
{
    return Imposto_Contabilidade("PIS", Empresa, Terceiro, Tipo, Numero, Emissao, Entrada_Saida);
}

vx::Decimal TfrmLF_Escrituracao_Fiscal_Digital::COFINS_Contabilidade(int Empresa, int Terceiro, const QString &Tipo, int Numero,
                                                                       const QDateTime &Emissao, const QDateTime &Entrada_Saida)
{
    return Imposto_Contabilidade("COFINS", Empresa, Terceiro, Tipo, Numero, Emissao, Entrada_Saida);
}

bool TfrmLF_Escrituracao_Fiscal_Digital::Documento_Cancelado() const
{
    // The three situations for which Campos_C100 blanks the values and dates.
    const QString situacao = texto(cdsLF_Mercadoria, "COD_SIT");
    return situacao == QLatin1String("02") || situacao == QLatin1String("04") || situacao == QLatin1String("05");
}

QStringList TfrmLF_Escrituracao_Fiscal_Digital::Campos_C100(const vx::Decimal &PIS, const vx::Decimal &COFINS) const
{
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    const int versao = Versao_do_Layout.toInt();
    const QString situacao = texto(D, "COD_SIT");
    const QString modelo = texto(D, "COD_MOD").trimmed();
    // Before layout 006 the code for "no payment" was 9, from then on it is 2. The query gives 2
    // for a document without a payment condition, and it is translated here.
    QString pagamento = inteiro(D, "IND_PGTO");
    if (pagamento == QLatin1String("2") && versao < 6)
        pagamento = QStringLiteral("9");
    QString chave = texto(D, "Chave_Acesso_NFE").trimmed();
    // The access key stays just on model 55. A voided number has none, and a cancelled invoice
    // shows its key from layout 005 on.
    if ((situacao == QLatin1String("02") && versao < 5) || modelo != QLatin1String("55") || situacao == QLatin1String("05"))
        chave.clear();
    // From layout 010 a blank series is written as three zeros; before that it stays as the book
    // has it.
    QString serie = texto(D, "NF_Serie");
    if (versao >= 10 && serie.trimmed().isEmpty())
        serie = QStringLiteral("000");
    auto valor = [&D](const char *campo) { return Arquivo_SPED::Valor(D.fieldByName(QString::fromLatin1(campo))->asDecimal()); };
    auto data = [&D](const char *campo) { return Arquivo_SPED::Data(D.fieldByName(QString::fromLatin1(campo))->asDateTime().date()); };
    // The position in this list is the position in the register, and the clearing below goes by
    // index, so a field added or moved here changes the meaning of those numbers.
    QStringList campos = {texto(D, "IND_OPER"),
                          inteiro(D, "IND_EMIT"),
                          texto(D, "COD_PART").trimmed(),
                          modelo,
                          situacao,
                          serie,
                          inteiro(D, "NF_Numero"),
                          chave,
                          data("Data_de_Emissao"),
                          data("Data_de_Entrada_ou_Saida"),
                          valor("Valor_Total_NF"),
                          pagamento,
                          QString(),
                          QString(),
                          valor("VL_MERC"),
                          // A document whose freight nobody took on is one without freight.
                          D.fieldByName(QStringLiteral("IND_FRT"))->isNull() ? QStringLiteral("9") : inteiro(D, "IND_FRT"),
                          valor("VL_FRT"),
                          valor("VL_SEG"),
                          valor("VL_OUT_DA"),
                          Arquivo_SPED::Valor(D.fieldByName(QStringLiteral("VL_BC_ICMS"))->asDecimal(), QStringLiteral("00.00")),
                          valor("VL_ICMS"),
                          QString(),
                          QString(),
                          valor("VL_IPI"),
                          Arquivo_SPED::Valor(PIS),
                          Arquivo_SPED::Valor(COFINS),
                          QString(),
                          QString()};
    // Position 2 is the participant, 8 and 9 the dates, 10 and 11 the total and the payment, and
    // 14 to 20 and 23 to 25 the amounts and the freight. What stays is operation, issuer, model,
    // situation, series, number and key; the positions left out of the list are already empty.
    if (Documento_Cancelado()) {
        // Only the document's identity stays for a cancelled, denied or voided number.
        for (int i : {2, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25})
            campos[i].clear();
    }
    return campos;
}

QString TfrmLF_Escrituracao_Fiscal_Digital::Filtro_Nota_Fiscal_Documento(const QString &Nota) const
{
    // Matches the current document's invoice by company, number, third party and emission; the
    // series is not part of the condition. C101 and C160 both use it, with the alias their query
    // gives to the invoice table, and the cursor of cdsLF_Mercadoria must stand on the document.
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    return QStringLiteral("%1.ID_Empresa = %2    and %1.ID_Nota_Fiscal = %3    and %1.ID_Terceiro = %4    and %1.Data_Emissao_NF_Fat = %5")
        .arg(Nota, vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Empresa"))->asInteger()),
             vx::sqlNumber(D.fieldByName(QStringLiteral("NF_Numero"))->asInteger()),
             vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()),
             vx::sqlDateTime(D.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime()));
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_C101(Arquivo_SPED &Arquivo)
{
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Item,
                   QStringLiteral("Select Sum(IsNull(I.ICMS_Interest_Valor_FCP, 0)) as Valor_FCP,"
                                  " Sum(IsNull(I.ICMS_Interest_Valor_UF_Destino, 0)) as Valor_UF_Destino,"
                                  " Sum(IsNull(I.ICMS_Interest_Valor_UF_Origem, 0)) as Valor_UF_Origem"
                                  "  From FA_Nota_Fiscal_Item I"
                                  "  Inner Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                                  "  Where %1    and N.ID_Status_Faturamento = 3")
                       .arg(Filtro_Nota_Fiscal_Documento(QStringLiteral("N"))));
    cdsFA_Nota_Fiscal_Item.first();
    if (cdsFA_Nota_Fiscal_Item.eof())
        return;
    auto valor = [this](const char *campo) { return cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    // The destination state's share decides alone: with 0 for it and 5.00 of FCP no line is
    // written. The sums have no Group By, so the query gives one row even for an invoice without
    // items.
    if (valor("Valor_UF_Destino") > vx::Decimal())
        Arquivo.Escrever_Registro(QStringLiteral("C101"), {Arquivo_SPED::Valor(valor("Valor_FCP")), Arquivo_SPED::Valor(valor("Valor_UF_Destino")),
                                                           Arquivo_SPED::Valor(valor("Valor_UF_Origem"))});
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_C110(Arquivo_SPED &Arquivo)
{
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    // Invoice texts exist for exits; an entry returns before any query is made.
    if (texto(D, "Tipo_de_Documento") != QLatin1String("S"))
        return;
    // The book can hold several rows for one invoice; Top 1 with the ordering takes the row of the
    // lowest internal number, so at most one C110 is written for a document.
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Texto,
                   QStringLiteral("Select Top 1 L.Numero_Documento as Codigo_Texto, X.Texto_NF_Faturamento  From LF_Mercadoria L"
                                  "  Inner Join FA_Nota_Fiscal_Texto X On Cast(X.ID_Serie As VarChar(5)) = L.Serie_Documento"
                                  " and X.ID_Nota_Fiscal = L.Numero_Documento"
                                  "  Where L.ID_Empresa = %1    and L.Tipo_de_Documento = 'S'    and L.NF_Numero = %2    and L.ID_Terceiro = %3"
                                  "    and L.Data_de_Emissao = %4  Order By L.Numero_Documento")
                       .arg(vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Empresa"))->asInteger()),
                            vx::sqlNumber(D.fieldByName(QStringLiteral("NF_Numero"))->asInteger()),
                            vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()),
                            vx::sqlDateTime(D.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime())));
    cdsFA_Nota_Fiscal_Texto.first();
    if (cdsFA_Nota_Fiscal_Texto.eof())
        return;
    QString complemento = Remover_Acentos(texto(cdsFA_Nota_Fiscal_Texto, "Texto_NF_Faturamento"));
    // A line break inside the text would split the register in two.
    complemento.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    Arquivo.Escrever_Registro(QStringLiteral("C110"), {QString::number(cdsFA_Nota_Fiscal_Texto.fieldByName(QStringLiteral("Codigo_Texto"))->asInteger())
                                                           .rightJustified(6, QLatin1Char('0')),
                                                       complemento.trimmed().left(255).trimmed()});
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_C140(Arquivo_SPED &Arquivo)
{
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    // Bills are written just for a document with a payment condition, and not for model 55.
    // IND_PGTO is read as the query gives it, before the translation Campos_C100 does for old
    // layouts.
    if (inteiro(D, "IND_PGTO") != QLatin1String("1") || texto(D, "COD_MOD").trimmed() == QLatin1String("55"))
        return;
    const bool saida = texto(D, "Tipo_de_Documento") == QLatin1String("S");
    const QString terceiro = vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
    const QString serie = texto(D, "NF_Serie").trimmed();
    // By parcel: a parcel is a number kept as text, so "10" comes after "9".
    Reabrir_Tabela(cdsFI_Titulo,
                   QStringLiteral("Select FI_Numero_Titulo, FI_Parcela_Titulo, Data_Vencimento, Titulo_Valor  From FI_Titulo"
                                  "  Where ID_Empresa = %1    and ID_Terceiro = %2    and Numero_Documento = %3    and Data_Emissao = %4"
                                  "    and ID_Status_Titulo not in (2, 4)    and %5    and %6"
                                  "  Order By Len(FI_Parcela_Titulo), FI_Parcela_Titulo, ID_Titulo")
                       .arg(vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Empresa"))->asInteger()), terceiro,
                            vx::sqlNumber(D.fieldByName(QStringLiteral("NF_Numero"))->asInteger()),
                            vx::sqlDate(D.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime().date()),
                            serie.isEmpty() ? QStringLiteral("IsNull(Serie_Documento, '') = ''") : QStringLiteral("Serie_Documento = ") + vx::sqlText(serie),
                            saida ? QStringLiteral("ID_Especie_Titulo = 1    and ID_Terceiro_Cobranca = ") + terceiro
                                  : QStringLiteral("ID_Especie_Titulo = 5    and ID_Terceiro_Cobranca is null")));
    // The header line holds the number of bills and their total, and it precedes the bills, so the
    // rows are gone through twice: here to add up and below to write. Three bills of 100.00 give a
    // C140 with 3 and 300.00.
    vx::Decimal total;
    int parcelas = 0;
    for (cdsFI_Titulo.first(); !cdsFI_Titulo.eof(); cdsFI_Titulo.next()) {
        total = total + cdsFI_Titulo.fieldByName(QStringLiteral("Titulo_Valor"))->asDecimal();
        ++parcelas;
    }
    // Without bills nothing is written: a C140 has no meaning without its C141 lines.
    if (parcelas == 0)
        return;
    cdsFI_Titulo.first();
    Arquivo.Escrever_Registro(QStringLiteral("C140"), {inteiro(D, "IND_EMIT"), QStringLiteral("00"), QString(),
                                                       texto(cdsFI_Titulo, "FI_Numero_Titulo").trimmed(), QString::number(parcelas),
                                                       Arquivo_SPED::Valor(total)});
    // Numbers the bills by their place in the ordering, 01, 02 and so on, and not by the parcel
    // text on file. The loop has no first(), as the cursor was put back just before the header.
    int parcela = 0;
    for (; !cdsFI_Titulo.eof(); cdsFI_Titulo.next())
        Arquivo.Escrever_Registro(QStringLiteral("C141"),
                                  {QString::number(++parcela).rightJustified(2, QLatin1Char('0')),
                                   Arquivo_SPED::Data(cdsFI_Titulo.fieldByName(QStringLiteral("Data_Vencimento"))->asDateTime().date()),
                                   Arquivo_SPED::Valor(cdsFI_Titulo.fieldByName(QStringLiteral("Titulo_Valor"))->asDecimal())});
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_C160(Arquivo_SPED &Arquivo)
{
    // Transport data is taken from the company's own exits, so an entry gets no line.
    if (texto(cdsLF_Mercadoria, "Tipo_de_Documento") != QLatin1String("S"))
        return;
    // The participant is the carrier (the layout's COD_PART of C160), with its own 0150 line.
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Item,
                   QStringLiteral("Select IsNull(TR.CNPJ_CPF_Transportadora, '') as Cod_Part, N.ID_Transportadora, IsNull(CA.Placa, '') as Placa,"
                                  " IsNull(UF.Sigla_Estado, '') as Sigla_Estado, Sum(IsNull(N.Qtde_Vol_Transportados, 0)) as Volumes,"
                                  " Sum(IsNull(N.Peso_Total_Bruto_NF_Fat, 0) * 1000) as Peso_Bruto,"
                                  " Sum(IsNull(N.Peso_Total_Liquido_NF_Fat, 0) * 1000) as Peso_Liquido"
                                  "  From FA_Nota_Fiscal N"
                                  "  Left Join PG_Transportadora TR On TR.ID_Transportadora = N.ID_Transportadora"
                                  "  Left Join PT_Entrada_Saida PT On PT.ID_PT_Entrada_Saida = N.ID_PT_Entrada_Saida"
                                  "  Left Join PG_Caminhao CA On CA.ID_Caminhao = PT.ID_Caminhao"
                                  "  Left Join PG_Estado UF On UF.ID_Pais = CA.ID_Pais_Placa and UF.Codigo_Estado = CA.Codigo_Estado_Placa"
                                  "  Where %1"
                                  "  Group By IsNull(TR.CNPJ_CPF_Transportadora, ''), N.ID_Transportadora, IsNull(CA.Placa, ''), IsNull(UF.Sigla_Estado, '')"
                                  "  Order By N.ID_Transportadora")
                       .arg(Filtro_Nota_Fiscal_Documento(QStringLiteral("N"))));
    cdsFA_Nota_Fiscal_Item.first();
    // The line is written even if the invoice is not found, with empty texts and zeros. When it is
    // found the query has already multiplied the weights by 1000, so 12.5 on file becomes 12500,
    // and the first carrier row is the one used.
    const bool ha = !cdsFA_Nota_Fiscal_Item.eof();
    auto valor = [&](const char *campo) {
        return Arquivo_SPED::Valor(ha ? cdsFA_Nota_Fiscal_Item.fieldByName(QString::fromLatin1(campo))->asDecimal() : vx::Decimal());
    };
    Arquivo.Escrever_Registro(QStringLiteral("C160"),
                              {ha ? Remover_Pontuacao(texto(cdsFA_Nota_Fiscal_Item, "Cod_Part")).trimmed() : QString(),
                               ha ? texto(cdsFA_Nota_Fiscal_Item, "Placa").trimmed() : QString(),
                               ha ? QString::number(cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("Volumes"))->asInteger()) : QStringLiteral("0"),
                               valor("Peso_Bruto"), valor("Peso_Liquido"), ha ? texto(cdsFA_Nota_Fiscal_Item, "Sigla_Estado").trimmed() : QString()});
}

// ---- Block C: the documents' items

QString TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Codigo_Sem_Produto(const QString &Tipo, const QString &Empresa, const QString &Serie,
                                                                     const QString &Numero, const QString &Item)
{
    // Pads or cuts a column to a fixed width inside the SQL, so 345 with width 6 gives 000345 and
    // a longer number keeps its last digits. The code of an exit for company 1, series 2, invoice
    // 345, item 6 is 01 02 000345 06, written without the blanks.
    auto digitos = [](const QString &coluna, int largura) {
        return QStringLiteral("Right('%1' + Cast(%2 As VarChar(20)), %3)").arg(QString(largura, QLatin1Char('0')), coluna).arg(largura);
    };
    if (Tipo == QLatin1String("S"))
        return digitos(Empresa, 2) + QStringLiteral(" + ") + digitos(Serie, 2) + QStringLiteral(" + ") + digitos(Numero, 6) + QStringLiteral(" + ")
               + digitos(Item, 2);
    // An entry has no series: the company takes four digits instead, so both forms are 12
    // characters long. Company 1, document 345, item 6 gives 0001 000345 06.
    return digitos(Empresa, 4) + QStringLiteral(" + ") + digitos(Numero, 6) + QStringLiteral(" + ") + digitos(Item, 2);
}

QString TfrmLF_Escrituracao_Fiscal_Digital::Codigo_Item_Sem_Produto(const QString &Tipo, int Empresa, int Serie, qint64 Numero, int Item)
{
    // The C++ counterpart of Coluna_Codigo_Sem_Produto; both must give the same code for the same
    // item. rightJustified pads but does not shorten, so right() does the cutting that Right does
    // in SQL.
    auto digitos = [](qint64 valor, int largura) { return QString::number(valor).rightJustified(largura, QLatin1Char('0')).right(largura); };
    if (Tipo == QLatin1String("S"))
        return digitos(Empresa, 2) + digitos(Serie, 2) + digitos(Numero, 6) + digitos(Item, 2);
    return digitos(Empresa, 4) + digitos(Numero, 6) + digitos(Item, 2);
}

namespace {

// The item selects of a document, one per kind. Their values come in this order: %1 company,
// %2 third party, %3 number, %4 emission, %5 the product code's zeros and %6 its width, %7 the
// code of an item without product, %8 CST_ICMS, %9 CST_IPI (both by layout version); a
// receipt's series condition follows (%10), an invoice has none.
const QString kItens_Saida = QStringLiteral(
    "Select Distinct A.ID_Nota_Fiscal_Item as NUM_ITEM,"
    " Case When A.ID_Produto_Item_Fat is null Then Cast(%7 As VarChar(20)) Else Right('%5' + Cast(A.ID_Produto_Item_Fat As VarChar(20)), %6) End as COD_ITEM,"
    " A.Descricao_Item_Fat as DESCR_COMPL, A.Quantidade_Item_Fat as QTD, IsNull(P.Codigo_Unidade, 'TON') as UNID_INV,"
    " A.Valor_Item_Fat as VL_ITEM, IsNull(A.Valor_Item_Fat, 0) + IsNull(A.IPI_Valor_Item_Fat, 0) + IsNull(A.Valor_Frete_Item_Fat, 0)"
    " + IsNull(A.Valor_Seguro_Item_Fat, 0) + IsNull(A.Outras_Desp_Acess_Item_Fat, 0) as VL_OPR,"
    " Case When A.ID_Lote_Item_Fat is not null or TP.ID_SubGrupo_Produto = 7 Then '0' Else '1' End as IND_MOV,"
    " %8 as CST_ICMS, %9 as CST_IPI, Left(B.CFOPS_NF_Fat, 1) + G.Identificador_CFOP as CFOP,"
    " A.ICMS_Base_Item_Fat as VL_BC_ICMS, A.ICMS_Aliquota_Item_Fat as ALIQ_ICMS, A.ICMS_Valor_Item_Fat as VL_ICMS, 0 as IND_APUR,"
    " A.IPI_Base_Item_Fat as VL_BC_IPI, A.IPI_Aliquota_Item_Fat as ALIQ_IPI, A.IPI_Valor_Item_Fat as VL_IPI,"
    " IsNull(A.PIS_Base_Item_Fat, IsNull(A.Valor_Frete_Item_Fat, 0) + IsNull(A.Valor_Seguro_Item_Fat, 0) + IsNull(A.Valor_Item_Fat, 0)"
    " + IsNull(A.Outras_Desp_Acess_Item_Fat, 0)) as VL_BC_PIS, IsNull(A.PIS_Aliquota_Item_Fat, C.Percentual_PIS) as ALIQ_PIS,"
    " IsNull(A.COFINS_Base_Item_Fat, IsNull(A.Valor_Frete_Item_Fat, 0) + IsNull(A.Valor_Seguro_Item_Fat, 0) + IsNull(A.Valor_Item_Fat, 0)"
    " + IsNull(A.Outras_Desp_Acess_Item_Fat, 0)) as VL_BC_COFINS, IsNull(A.COFINS_Aliquota_Item_Fat, C.Percentual_COFINS) as ALIQ_COFINS,"
    " '' as Codigo_Observacao, B.Nota_Fiscal_de_Entrada, IsNull(A.PIS_Valor_Item_Fat, 0) as PIS_Valor,"
    " IsNull(A.COFINS_Valor_Item_Fat, 0) as COFINS_Valor,"
    " Case When Year(B.Data_Emissao_NF_Fat) >= 2016 and A.Codigo_ICMS_CST = '20' Then IsNull(A.ICMS_Outros_Item_Fat, 0) Else 0 End as VL_RED_BC,"
    " A.Codigo_Enquadramento_Legal_IPI, A.Codigo_PIS_COFINS_CST"
    "  From FA_Nota_Fiscal_Item A"
    "  Inner Join FA_Nota_Fiscal B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
    "  Inner Join PG_Entrada_Saida G On G.ID_Empresa = B.ID_Empresa and G.ID_Entrada_Saida = A.ID_Entrada_Saida"
    "  Inner Join CT_Parametro C On C.ID_Empresa = B.ID_Empresa"
    "  Left Join CE_Produto P On P.ID_Produto = A.ID_Produto_Item_Fat"
    "  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
    "  Left Join CE_Lote F On F.ID_Empresa = B.ID_Empresa and F.Serie_Lote = A.Serie_Lote_Item_Fat and F.ID_Lote = A.ID_Lote_Item_Fat"
    "  Where B.ID_Empresa = %1    and B.ID_Terceiro = %2    and B.ID_Nota_Fiscal = %3    and B.Data_Emissao_NF_Fat = %4"
    "    and B.ID_Status_Faturamento = 3    and IsNull(B.Nota_Fiscal_de_Entrada, 'N') <> 'S'");

// Gives the columns the same names as the exits' select, because Escrever_C170 and kResumo_Itens
// read either one without knowing which. An item counts as moving stock (0) when it has a lot or
// its product is in subgroup 7. The missing PIS and COFINS bases fall back to goods plus freight
// plus insurance, and the missing rates to the company's parameters.
const QString kItens_Entrada = QStringLiteral(
    "Select Distinct A.ID_Recebimento_Item as NUM_ITEM,"
    " Case When A.ID_Produto is null Then Cast(%7 As VarChar(20)) Else Right('%5' + Cast(A.ID_Produto As VarChar(20)), %6) End as COD_ITEM,"
    " IsNull(P.Descricao_Produto, A.Descricao_Compl_Item) as DESCR_COMPL, A.Quantidade_Recebida as QTD,"
    " IsNull(P.Codigo_Unidade, 'PCS') as UNID_INV, A.Valor_Mercadoria_Receb_Item as VL_ITEM,"
    " IsNull(A.Valor_Mercadoria_Receb_Item, 0) + IsNull(A.IPI_Valor_Total_Receb_Item, 0) + IsNull(A.Valor_Frete_Receb_Item, 0)"
    " + IsNull(A.Valor_Seguro_Receb_Item, 0) as VL_OPR,"
    " Case When A.Controle_Lote_ID_Lote is not null or TP.ID_SubGrupo_Produto = 7 Then '0' Else '1' End as IND_MOV,"
    " %8 as CST_ICMS, %9 as CST_IPI, Left(B.CFOPS_NF_Receb, 1) + G.Identificador_CFOP as CFOP,"
    " A.ICMS_Base_Receb_Item as VL_BC_ICMS, A.ICMS_Aliquota_Receb_Item as ALIQ_ICMS, A.ICMS_Valor_Receb_Item as VL_ICMS, 0 as IND_APUR,"
    " A.IPI_Base_Receb_Item as VL_BC_IPI, A.IPI_Aliquota_Receb_Item as ALIQ_IPI, A.IPI_Valor_Total_Receb_Item as VL_IPI,"
    " IsNull(A.PIS_Base_Receb_Item, IsNull(A.Valor_Mercadoria_Receb_Item, 0) + IsNull(A.Valor_Frete_Receb_Item, 0)"
    " + IsNull(A.Valor_Seguro_Receb_Item, 0)) as VL_BC_PIS, IsNull(A.PIS_Aliquota_Receb_Item, C.Percentual_PIS) as ALIQ_PIS,"
    " IsNull(A.COFINS_Base_Receb_Item, IsNull(A.Valor_Mercadoria_Receb_Item, 0) + IsNull(A.Valor_Frete_Receb_Item, 0)"
    " + IsNull(A.Valor_Seguro_Receb_Item, 0)) as VL_BC_COFINS, IsNull(A.COFINS_Aliquota_Receb_Item, C.Percentual_COFINS) as ALIQ_COFINS,"
    // The receipt's observation (0460) of a book row with a remark: transport, energy and communication.
    " Case When Exists (Select 1 From LF_Mercadoria L Where L.ID_Empresa = B.ID_Empresa and L.Numero_Documento = B.ID_Recebimento"
    " and L.ID_Terceiro = B.ID_Terceiro and L.Data_de_Emissao = B.Data_Emissao_NF_Receb and LTrim(RTrim(IsNull(L.Observacao, ''))) <> '')"
    " and (B.ID_Especie in (4, 57) or Substring(B.CFOPS_NF_Receb, 3, 3) in ('252', '302'))"
    " Then Right('000000' + Cast(B.ID_Recebimento As VarChar(20)), 6) Else '' End as Codigo_Observacao,"
    " 'N' as Nota_Fiscal_de_Entrada, IsNull(A.PIS_Valor_Receb_Item, 0) as PIS_Valor, IsNull(A.COFINS_Valor_Receb_Item, 0) as COFINS_Valor,"
    " Case When Year(B.Data_Entrada_NF_Receb) >= 2016 and A.Codigo_ICMS_CST = '20' Then IsNull(A.ICMS_Outros_Receb_Item, 0) Else 0 End"
    " as VL_RED_BC, A.Codigo_Enquadramento_Legal_IPI, A.Codigo_PIS_COFINS_CST"
    "  From CO_Recebimento_Item A"
    "  Inner Join CO_Recebimento B On B.ID_Recebimento = A.ID_Recebimento"
    "  Inner Join PG_Entrada_Saida G On G.ID_Empresa = B.ID_Empresa and G.ID_Entrada_Saida = A.ID_Entrada_Saida"
    "  Inner Join CT_Parametro C On C.ID_Empresa = B.ID_Empresa"
    "  Left Join CE_Produto P On P.ID_Produto = A.ID_Produto"
    "  Left Join CE_Tipo_Produto TP On TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
    "  Left Join CE_Lote F On F.ID_Empresa = B.ID_Empresa and F.Serie_Lote = A.Controle_Lote_Serie_Lote and F.ID_Lote = A.Controle_Lote_ID_Lote"
    "  Where B.ID_Empresa = %1    and B.ID_Terceiro = %2    and B.Nota_Fiscal_Receb = %3    and B.Data_Emissao_NF_Receb = %4"
    "    and B.ID_Status_Recebimento = 2    and %10");

// The summary of the items (%1) by situation, CFOP, rate, observation and entry flag, after
// its "Select".
const QString kResumo_Itens = QStringLiteral(
    "I.CST_ICMS, I.CFOP as CFOP_NF, I.ALIQ_ICMS as Aliquota_ICMS, I.Codigo_Observacao, I.Nota_Fiscal_de_Entrada,"
    " Sum(I.VL_OPR) as VL_OPR, Sum(I.VL_BC_ICMS) as VL_BC_ICMS, Sum(I.VL_ICMS) as VL_ICMS, Sum(I.VL_RED_BC) as VL_RED_BC,"
    " Sum(I.VL_IPI) as VL_IPI"
    "  From (%1) I"
    "  Group By I.CST_ICMS, I.CFOP, I.ALIQ_ICMS, I.Codigo_Observacao, I.Nota_Fiscal_de_Entrada"
    "  Order By I.CST_ICMS, I.CFOP, I.ALIQ_ICMS, I.Codigo_Observacao, I.Nota_Fiscal_de_Entrada");

// Fills an item select (or a text holding one) with the document's values.
QString Preencher_Itens(const QString &Modelo, const TfrmLF_Escrituracao_Fiscal_Digital::Documento_Itens &D)
{
    // Any type other than "S" is treated as a receipt. The suffix lets one text serve both tables:
    // ICMS_Isentos_%2 becomes ICMS_Isentos_Item_Fat or ICMS_Isentos_Receb_Item. The IPI value is
    // named differently in the two tables and is kept apart.
    const bool saida = D.Tipo == QLatin1String("S");
    const QString sufixo = saida ? QStringLiteral("Item_Fat") : QStringLiteral("Receb_Item");
    const QString ipi = saida ? QStringLiteral("A.IPI_Valor_Item_Fat") : QStringLiteral("A.IPI_Valor_Total_Receb_Item");
    QStringList naturezas;
    // Natures that are not positive numbers are dropped, so they do not enter the condition built
    // below.
    for (int n : D.Naturezas_Nao_Tributadas)
        if (n > 0)
            naturezas << vx::sqlNumber(n);
    QString cst_icms, cst_ipi;
    // From layout 010 the codes registered on the item are used, with the origin digit in front: a
    // lot of origin 5 and code "00" gives "100". Below it the situation is worked out from the
    // item's amounts.
    if (D.Versao >= 10) {
        cst_icms = QStringLiteral("Case When F.ID_Origem_Compra = 3 Then '2' When F.ID_Origem_Compra = 5 Then '1' Else '0' End"
                                  " + IsNull(A.Codigo_ICMS_CST, '')");
        cst_ipi = QStringLiteral("IsNull(A.Codigo_IPI_CST, '')");
    } else {
        // With no nature the whole "When" disappears, since "in ()" is not valid SQL.
        const QString isentas =
            naturezas.isEmpty() ? QString() : QStringLiteral("When A.ID_Entrada_Saida in (%1) Then '41' ").arg(naturezas.join(QStringLiteral(", ")));
        // The first amount above zero decides, in this order: reduction 51, exempt 40, others 50,
        // taxed 00, and 90 when all are zero. An item with both an exempt part and a taxed part is
        // therefore 40. The non-taxed natures, if any, come before them all.
        cst_icms = QStringLiteral("Case %1When IsNull(A.ICMS_Reducao_%2, 0) > 0 Then '51' When IsNull(A.ICMS_Isentos_%2, 0) > 0 Then '40'"
                                  " When IsNull(A.ICMS_Outros_%2, 0) > 0 Then '50' When IsNull(A.ICMS_Valor_%2, 0) > 0 Then '00' Else '90' End")
                       .arg(isentas, sufixo);
        cst_ipi = QStringLiteral("Case When IsNull(%1, 0) > 0 Then '50' When IsNull(A.IPI_Isentos_%2, 0) > 0 Then '52' Else '55' End").arg(ipi, sufixo);
    }
    const QString sem_produto =
        saida ? TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Codigo_Sem_Produto(QStringLiteral("S"), QStringLiteral("B.ID_Empresa"),
                                                                              QStringLiteral("A.ID_Serie"), QStringLiteral("A.ID_Nota_Fiscal"),
                                                                              QStringLiteral("A.ID_Nota_Fiscal_Item"))
              : TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Codigo_Sem_Produto(QStringLiteral("E"), QStringLiteral("B.ID_Empresa"), QString(),
                                                                              QStringLiteral("B.ID_Recebimento"),
                                                                              QStringLiteral("A.ID_Recebimento_Item"));
    // The values follow the marker order described above the selects. The product width is one
    // more than the number of zeros: with five zeros, product 12 becomes 0000012 and the last six
    // characters give 000012.
    QString sql = Modelo.arg(vx::sqlNumber(D.Empresa), vx::sqlNumber(D.Terceiro), vx::sqlNumber(D.Numero), vx::sqlDateTime(D.Emissao),
                             D.Zeros_Produto, QString::number(D.Zeros_Produto.size() + 1), sem_produto, cst_icms, cst_ipi);
    // The nine values above leave %10 in place, and this second call fills it as the lowest marker
    // remaining. An exit has no such marker, so the call is limited to receipts.
    if (!saida)
        sql = sql.arg(D.Serie.trimmed().isEmpty() ? QStringLiteral("IsNull(B.Serie_Nota_Fiscal_Receb, '') = ''")
                                                  : QStringLiteral("B.Serie_Nota_Fiscal_Receb = ") + vx::sqlText(D.Serie));
    return sql;
}

} // namespace

QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Documento(const Documento_Itens &Documento)
{
    // The ordering is added here and not in the constants, because kResumo_Itens puts the same
    // select inside a From, where SQL Server does not accept an Order By of this kind.
    if (Documento.Tipo == QLatin1String("S"))
        return Preencher_Itens(kItens_Saida + QStringLiteral("  Order By NUM_ITEM"), Documento);
    return Preencher_Itens(kItens_Entrada + QStringLiteral("  Order By NUM_ITEM"), Documento);
}

QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Resumo_Documento(const Documento_Itens &Documento)
{
    // The item select goes into the summary first, with its own markers still open, and
    // Preencher_Itens then fills them. The other way round, the summary's single %1 would be mixed
    // up with the select's.
    if (Documento.Tipo == QLatin1String("S"))
        return Preencher_Itens(QStringLiteral("Select ") + kResumo_Itens.arg(kItens_Saida), Documento);
    return Preencher_Itens(QStringLiteral("Select ") + kResumo_Itens.arg(kItens_Entrada), Documento);
}

TfrmLF_Escrituracao_Fiscal_Digital::Documento_Itens TfrmLF_Escrituracao_Fiscal_Digital::Documento_Atual() const
{
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    // Copies what the item queries need from the current document, so that the static functions
    // work without the form. It is built anew for each query and makes two nature lookups each
    // time.
    Documento_Itens d;
    d.Tipo = texto(D, "Tipo_de_Documento");
    d.Empresa = int(D.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
    d.Terceiro = D.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger();
    d.Numero = D.fieldByName(QStringLiteral("NF_Numero"))->asInteger();
    d.Serie = texto(D, "NF_Serie");
    d.Emissao = D.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime();
    d.Versao = Versao_do_Layout.toInt();
    d.Zeros_Produto = Zeros_a_Esquerda_Produto;
    // The natures are looked up as exits whatever the document's type; Preencher_Itens uses them
    // below layout 010.
    for (const char *cfop : {"922", "206"})
        d.Naturezas_Nao_Tributadas << Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("S"), d.Empresa);
    return d;
}

void TfrmLF_Escrituracao_Fiscal_Digital::Abrir_Resumo_Documento()
{
    // Replaces the rows of cdsFA_Nota_Fiscal_Item, the dataset the item lines use as well, so the
    // summary has to be opened after those lines are written.
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Item, Sentenca_Resumo_Documento(Documento_Atual()));
}

qint64 TfrmLF_Escrituracao_Fiscal_Digital::Numero_Interno_Documento() const
{
    // The book keeps two numbers: NF_Numero, printed on the document, and Numero_Documento, which
    // for an entry is the receipt's own number. The returned-goods queries need the latter, and
    // the documents query does not carry it, so it is read from the book by the document's data;
    // the lowest book row wins.
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    return Converter_Texto_em_Variant(
               Select_Generico_Valor_SLF(
                   QStringLiteral("Select Top 1 IsNull(Numero_Documento, 0)  From LF_Mercadoria  Where ID_Empresa = %1    and ID_Terceiro = %2"
                                  "    and Data_de_Emissao = %3    and ID_Entrada_Saida = %4    and NF_Numero = %5  Order By ID_LF_Mercadoria")
                       .arg(vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Empresa"))->asInteger()),
                            vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger()),
                            vx::sqlDateTime(D.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime()),
                            vx::sqlNumber(D.fieldByName(QStringLiteral("ID_Entrada_Saida"))->asInteger()),
                            vx::sqlNumber(D.fieldByName(QStringLiteral("NF_Numero"))->asInteger()))))
        .toLongLong();
}

int TfrmLF_Escrituracao_Fiscal_Digital::Produto_Retornado(qint64 Recebimento)
{
    // Takes the first item of the first return invoice, in the same order as the returned goods of
    // Sentenca_Itens_Bloco_0. The two orderings must stay equal, or the C170 line would name a
    // product that 0200 did not declare.
    return Converter_Texto_em_Variant(
               Select_Generico_Valor_SLF(
                   QStringLiteral("Select Top 1 I.ID_Produto_Item_Fat  From CO_Recebimento_Retorno R"
                                  "  Inner Join FA_Nota_Fiscal_Item I On I.ID_Serie = R.ID_Serie and I.ID_Nota_Fiscal = R.ID_Nota_Fiscal"
                                  "  Where R.ID_Recebimento = %1  Order By R.ID_Serie, R.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item")
                       .arg(vx::sqlNumber(Recebimento))))
        .toInt();
}

QString TfrmLF_Escrituracao_Fiscal_Digital::Descricao_Produto(int Produto)
{
    return Select_Generico_Valor_SLF(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(Produto));
}

// Writes one line for each item and, for a document with returned goods, one more line at the end.
// PIS and COFINS are the document's totals, worked out by the caller; they matter before 2016,
// when they decide whether the items carry the taxes at all.
void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_C170(Arquivo_SPED &Arquivo, const vx::Decimal &PIS, const vx::Decimal &COFINS)
{
    const Documento_Itens documento = Documento_Atual();
    Reabrir_Tabela(cdsFA_Nota_Fiscal_Item, Sentenca_Itens_Documento(documento));
    const vx::ClientDataSet &I = cdsFA_Nota_Fiscal_Item;
    auto numero = [&I](const char *campo) { return I.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    auto valor = [&](const char *campo) { return Arquivo_SPED::Valor(numero(campo)); };
    const QString zero = Arquivo_SPED::Valor(vx::Decimal());
    const bool desde_2016 = Periodo_Inicial.year() >= 2016;
    // The lines are numbered by their order here, not by the item number on file. Quantity, code
    // and description are declared outside the loop because the line for returned goods uses the
    // sum and the last values.
    int item = 0;
    vx::Decimal quantidade;
    QString codigo, descricao;
    for (cdsFA_Nota_Fiscal_Item.first(); !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next()) {
        ++item;
        const QString cfop = texto(I, "CFOP").trimmed();
        // Before 2016 the item's PIS and COFINS follow the document's booked values, and the
        // returned goods of a processing order (x.902, x.925) carry none.
        const bool retorno = cfop.right(3) == QLatin1String("902") || cfop.right(3) == QLatin1String("925");
        // From 2016 the amount stored on the item is taken. Before, it is worked out when the
        // document has a booked value: a rate of 1.65 on a base of 1000 gives 16.50. A document
        // without booked tax gives zero for all its items.
        auto imposto = [&](const vx::Decimal &documento_valor, const char *valor_item, const char *aliquota, const char *base) {
            if (desde_2016)
                return numero(valor_item);
            if (documento_valor > vx::Decimal() && !retorno)
                return numero(aliquota) * numero(base) / vx::Decimal(100);
            return vx::Decimal();
        };
        const vx::Decimal pis = imposto(PIS, "PIS_Valor", "ALIQ_PIS", "VL_BC_PIS");
        const vx::Decimal cofins = imposto(COFINS, "COFINS_Valor", "ALIQ_COFINS", "VL_BC_COFINS");
        // The PIS code is written from layout 010 on and left blank before; the same variable
        // fills the COFINS code.
        const QString cst_pis = documento.Versao >= 10 ? texto(I, "Codigo_PIS_COFINS_CST").trimmed().rightJustified(2, QLatin1Char('0')) : QString();
        const vx::Decimal qtd = numero("QTD");
        codigo = texto(I, "COD_ITEM").trimmed();
        descricao = Remover_Acentos(texto(I, "DESCR_COMPL")).trimmed();
        // The CFOP stands twice, as it is and without punctuation; the second is the nature code,
        // in the form 0400 declares. Where PIS or COFINS is zero, its base and rate are written as
        // zero too, so that base, rate and amount agree. A quantity that is not above zero is left
        // blank.
        Arquivo.Escrever_Registro(
            QStringLiteral("C170"),
            {QString::number(item).rightJustified(3, QLatin1Char('0')), codigo, descricao,
             qtd > vx::Decimal() ? Arquivo_SPED::Valor(qtd, QStringLiteral("########0.000")) : QString(), texto(I, "UNID_INV").trimmed(),
             valor("VL_ITEM"), QString(), texto(I, "IND_MOV"), texto(I, "CST_ICMS").trimmed().rightJustified(3, QLatin1Char('0')), cfop,
             Remover_Pontuacao(cfop).trimmed(), valor("VL_BC_ICMS"), valor("ALIQ_ICMS"), valor("VL_ICMS"), QString(), QString(), QString(),
             inteiro(I, "IND_APUR"), texto(I, "CST_IPI").trimmed().rightJustified(2, QLatin1Char('0')), QString(), valor("VL_BC_IPI"),
             valor("ALIQ_IPI"), valor("VL_IPI"), cst_pis, pis > vx::Decimal() ? valor("VL_BC_PIS") : zero,
             pis > vx::Decimal() ? valor("ALIQ_PIS") : zero, QString(), QString(), Arquivo_SPED::Valor(pis), cst_pis,
             cofins > vx::Decimal() ? valor("VL_BC_COFINS") : zero, cofins > vx::Decimal() ? valor("ALIQ_COFINS") : zero, QString(), QString(),
             Arquivo_SPED::Valor(cofins), QString()});
        quantidade = quantidade + qtd;
    }
    // The extra line needs a document with items and with returned goods; the flag was set by
    // Escrever_Bloco_C for the current document.
    if (item == 0 || !Documento_Retorno)
        return;

    // The returned goods of a processing order, after the last item.
    ++item;
    const bool saida = documento.Tipo == QLatin1String("S");
    // Starting values for a return without ICMS: situation 50 and zero base, rate and amount.
    // Those of an entry are replaced below when ICMS turns out to be due.
    QString situacao = QStringLiteral("50");
    vx::Decimal base, aliquota, icms;
    const QString cst_ipi = saida ? QStringLiteral("55") : QStringLiteral("05");
    const QString cst_pis = saida ? QStringLiteral("08") : QStringLiteral("74");
    const vx::Decimal retornado = cdsLF_Mercadoria.fieldByName(QStringLiteral("Valor_Mercadoria_Retorno"))->asDecimal();
    // An exit's line names the last item written, so it never goes without a code.
    if (!saida) {
        // For an entry the product comes from the invoice being returned, found through the
        // receipt's internal number, and replaces the last item's code and description.
        const qint64 recebimento = Numero_Interno_Documento();
        const int produto = Produto_Retornado(recebimento);
        codigo = Arquivo_SPED::Codigo_Produto(produto, Periodo_Inicial);
        descricao = Remover_Acentos(Descricao_Produto(produto)).trimmed();
        const ICMS_Retorno devido = ICMS_do_Retorno(recebimento, retornado);
        // When the ICMS is due the line carries its base, rate, amount and situation, and one unit
        // is taken off the summed quantity: items of 10 and 2 give 11.
        if (devido.Devido) {
            aliquota = devido.Aliquota;
            base = devido.Base;
            icms = devido.Valor;
            situacao = devido.Situacao;
            quantidade = quantidade - vx::Decimal(1);
        }
    }
    // Uses the CFOP that Escrever_Bloco_C prepared, both as CFOP and as nature. The situation gets
    // a leading zero, so 50 becomes 050, and the value is the total of the goods returned.
    Arquivo.Escrever_Registro(QStringLiteral("C170"),
                              {QString::number(item).rightJustified(3, QLatin1Char('0')), codigo, descricao,
                               Arquivo_SPED::Valor(quantidade, QStringLiteral("########0.000")), QStringLiteral("TON"), Arquivo_SPED::Valor(retornado),
                               QString(), QStringLiteral("1"), QStringLiteral("0") + situacao, CFOP_Retorno, CFOP_Retorno, Arquivo_SPED::Valor(base),
                               Arquivo_SPED::Valor(aliquota), Arquivo_SPED::Valor(icms), QString(), QString(), QString(), QStringLiteral("0"), cst_ipi,
                               QString(), zero, zero, zero, cst_pis, zero, zero, QString(), QString(), zero, cst_pis, zero, zero, QString(), QString(),
                               zero, QString()});
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_C(Arquivo_SPED &Arquivo)
{
    const QStringList notas = {QStringLiteral("01"), QStringLiteral("55")};
    Abrir_Documentos(notas);
    // The opening line must say whether the block has data before any document is written, so the
    // queries are tried first: the goods invoices and, if there are none, model 06. The block
    // counts as filled if either has rows.
    bool movimento = cdsLF_Mercadoria.recordCount() > 0;
    if (!movimento) {
        Abrir_Documentos({QStringLiteral("06")});
        movimento = cdsLF_Mercadoria.recordCount() > 0;
    }
    Arquivo.Escrever_Registro(QStringLiteral("C001"), {movimento ? QStringLiteral("0") : QStringLiteral("1")});

    const int empresa = frmMain->Empresa_Atual;
    // Index 0 holds the entry nature and index 1 the exit nature. They are looked up once, before
    // the loop, as they depend on the company and not on the document.
    int cfop124[2], cfop125[2];
    for (int i = 0; i < 2; ++i) {
        const QString tipo = i == 0 ? QStringLiteral("E") : QStringLiteral("S");
        cfop124[i] = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("124"), tipo, empresa);
        cfop125[i] = Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("125"), tipo, empresa);
    }
    // Opened again because the trial above may have left model 06 in the dataset.
    Abrir_Documentos(notas);
    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
        const vx::ClientDataSet &D = cdsLF_Mercadoria;
        const QString modelo = texto(D, "COD_MOD").trimmed();
        if (!notas.contains(modelo))
            continue;
        const int terceiro = int(D.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
        // Both members describe the current document for Escrever_C170 and the C190 lines, so they
        // are set anew for each one; a value left from the document before would add a return line
        // to the wrong invoice.
        Documento_Retorno = D.fieldByName(QStringLiteral("Valor_Mercadoria_Retorno"))->asDecimal() > vx::Decimal();
        CFOP_Retorno.clear();
        if (Documento_Retorno) {
            const qint64 natureza = D.fieldByName(QStringLiteral("ID_Entrada_Saida"))->asInteger();
            for (int i = 0; i < 2 && CFOP_Retorno.isEmpty(); ++i) {
                const QString tipo = i == 0 ? QStringLiteral("E") : QStringLiteral("S");
                // Nature 124 leads to the ending 902 and nature 125 to 925, behind the first digit
                // for the third party: digit 5 gives 5902. The test for zero keeps a document
                // without a nature from matching a lookup that found nothing. If neither matches,
                // the CFOP stays empty.
                if (natureza != 0 && natureza == cfop124[i])
                    CFOP_Retorno = QString::number(Retornar_Primeiro_Digito_CFOP(terceiro, tipo)) + QStringLiteral("902");
                else if (natureza != 0 && natureza == cfop125[i])
                    CFOP_Retorno = QString::number(Retornar_Primeiro_Digito_CFOP(terceiro, tipo)) + QStringLiteral("925");
            }
        }
        // Worked out once for the document and passed on, so that C100 and its item lines start
        // from the same values.
        const auto [pis, cofins] = PIS_COFINS_Documento();
        Arquivo.Escrever_Registro(QStringLiteral("C100"), Campos_C100(pis, cofins));
        const QString situacao = texto(D, "COD_SIT");
        const bool nfeSaida = modelo == QLatin1String("55") && texto(D, "IND_OPER") == QLatin1String("1");
        // A cancelled or voided number is represented by its C100 alone.
        if (situacao == QLatin1String("02") || situacao == QLatin1String("05"))
            continue;
        // For an electronic invoice issued by the company the file carries just the interstate
        // shares and the summary; texts, bills, transport and items are left out.
        if (nfeSaida) {
            Escrever_C101(Arquivo);
            Escrever_C190(Arquivo, true);
            continue;
        }
        // The order is that of the registers in the file. It also fits the shared dataset: C160,
        // C170 and C190 each open cdsFA_Nota_Fiscal_Item again after the one before has finished.
        Escrever_C110(Arquivo);
        Escrever_C140(Arquivo);
        Escrever_C160(Arquivo);
        Escrever_C170(Arquivo, pis, cofins);
        Escrever_C190(Arquivo, false);
    }
    // Runs after the loop, because it fills cdsLF_Mercadoria with the documents of model 06.
    Escrever_C500(Arquivo);
    Arquivo.Encerrar_Bloco(QLatin1Char('C'));
}

std::pair<vx::Decimal, vx::Decimal> TfrmLF_Escrituracao_Fiscal_Digital::PIS_COFINS_Documento()
{
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    // From 2016 the taxes come with the document row, from the receipt or the sum of the invoice's
    // items. For earlier periods they are searched in the accounting entries, at the cost of a
    // query for each tax and document.
    if (Periodo_Inicial.year() >= 2016)
        return {D.fieldByName(QStringLiteral("VL_PIS"))->asDecimal(), D.fieldByName(QStringLiteral("VL_COFINS"))->asDecimal()};
    const int empresa = int(D.fieldByName(QStringLiteral("ID_Empresa"))->asInteger());
    const int terceiro = int(D.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
    const QString tipo = texto(D, "Tipo_de_Documento");
    const int numero = int(D.fieldByName(QStringLiteral("NF_Numero"))->asInteger());
    const QDateTime emissao = D.fieldByName(QStringLiteral("Data_de_Emissao"))->asDateTime();
    const QDateTime entrada = D.fieldByName(QStringLiteral("Data_de_Entrada_ou_Saida"))->asDateTime();
    return {PIS_Contabilidade(empresa, terceiro, tipo, numero, emissao, entrada), COFINS_Contabilidade(empresa, terceiro, tipo, numero, emissao, entrada)};
}

TfrmLF_Escrituracao_Fiscal_Digital::ICMS_Retorno TfrmLF_Escrituracao_Fiscal_Digital::ICMS_do_Retorno(qint64 Recebimento,
                                                                                                   const vx::Decimal &Retornado)
{
    ICMS_Retorno r;
    const int devido = Retornar_Produto_ICMS_Devido_Retorno_Beneficiamento();
    // ICMS is due on a return when the company has a product set for it and the receipt contains
    // that product. The base is then the whole returned value: 1000.00 at 18 per cent gives
    // 180.00, with situation 00. Otherwise the structure goes back with its initial values and
    // Devido tells the caller.
    if (devido > 0 && Verificar_Produto_no_Recebimento(int(Recebimento), devido)) {
        r.Devido = true;
        r.Aliquota = Retornar_Aliquota_ICMS_do_Recebimento(int(Recebimento));
        r.Base = Retornado;
        r.Valor = r.Base * r.Aliquota / vx::Decimal(100);
        r.Situacao = QStringLiteral("00");
    }
    return r;
}

QString TfrmLF_Escrituracao_Fiscal_Digital::Aliquota(const vx::Decimal &Valor) { return vx::floatToStr(Valor); }

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_C190(Arquivo_SPED &Arquivo, bool Emitida)
{
    Abrir_Resumo_Documento();
    Escrever_Linhas_C190(Arquivo, Emitida);
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Linhas_C190(Arquivo_SPED &Arquivo, bool Emitida)
{
    vx::ClientDataSet &R = cdsFA_Nota_Fiscal_Item;
    auto numero = [&R](const char *campo) { return R.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    auto valor = [&](const char *campo) { return Arquivo_SPED::Valor(numero(campo)); };
    const QString zero = Arquivo_SPED::Valor(vx::Decimal());
    // The observation column exists for the company's own invoices in any layout and for other
    // documents from layout 003. The same flag is used again for the return line, so that all
    // lines have the same number of fields.
    const bool observacao = Emitida || Versao_do_Layout.toInt() >= 3;
    // The returned goods follow the line of the set's last row only, not a skipped one.
    bool retorno = false;
    for (R.first(); !R.eof(); R.next()) {
        // Rows of invoices flagged as entries are skipped. The variable keeps the state of the
        // last row after the loop, and the return line below depends on it; an empty summary
        // leaves it false, so no return line is written.
        retorno = texto(R, "Nota_Fiscal_de_Entrada") != QLatin1String("S");
        if (!retorno)
            continue;
        // By its items the operation is never below its ICMS base.
        vx::Decimal operacao = numero("VL_OPR");
        // For documents other than the issued electronic ones, an operation of 90.00 with a base
        // of 100.00 is raised to 100.00.
        if (!Emitida && numero("VL_BC_ICMS") > operacao)
            operacao = numero("VL_BC_ICMS");
        QStringList campos = {Preencher_Zeros_Esquerda(texto(R, "CST_ICMS").trimmed(), 3),
                              texto(R, "CFOP_NF"),
                              Aliquota(numero("Aliquota_ICMS")),
                              Arquivo_SPED::Valor(operacao),
                              valor("VL_BC_ICMS"),
                              valor("VL_ICMS"),
                              zero,
                              zero,
                              valor("VL_RED_BC"),
                              valor("VL_IPI")};
        if (observacao)
            campos << texto(R, "Codigo_Observacao").trimmed();
        Arquivo.Escrever_Registro(QStringLiteral("C190"), campos);
    }
    if (!retorno || !Documento_Retorno)
        return;
    const vx::Decimal retornado = cdsLF_Mercadoria.fieldByName(QStringLiteral("Valor_Mercadoria_Retorno"))->asDecimal();
    if (Emitida) {
        // An issued electronic invoice has its return written with fixed zeros: situation 050, the
        // return CFOP and the returned value as the operation, with no tax.
        Arquivo.Escrever_Registro(QStringLiteral("C190"), {QStringLiteral("050"), CFOP_Retorno, zero, Arquivo_SPED::Valor(retornado), zero, zero,
                                                           zero, zero, zero, zero, QString()});
        return;
    }
    ICMS_Retorno devido;
    // The ICMS on a return is worked out for entries alone, through the same function as the item
    // line, so the summary agrees with C170. Another document keeps the initial values.
    if (texto(cdsLF_Mercadoria, "Tipo_de_Documento") == QLatin1String("E"))
        devido = ICMS_do_Retorno(Numero_Interno_Documento(), retornado);
    QStringList campos = {QStringLiteral("0") + devido.Situacao,
                          CFOP_Retorno,
                          Arquivo_SPED::Valor(devido.Aliquota),
                          Arquivo_SPED::Valor(retornado),
                          Arquivo_SPED::Valor(devido.Base),
                          Arquivo_SPED::Valor(devido.Valor),
                          zero,
                          zero,
                          zero,
                          zero};
    // Keeps the number of fields equal to that of the ordinary lines, with an empty observation.
    if (observacao)
        campos << QString();
    Arquivo.Escrever_Registro(QStringLiteral("C190"), campos);
}

QStringList TfrmLF_Escrituracao_Fiscal_Digital::Campos_Resumo(bool Zeros_UF) const
{
    // Reads the current row of the summary opened by Escrever_Resumos. The ten fields of C590 and
    // D590 include two zero amounts that D190, with eight, does not have; Zeros_UF tells which
    // form is wanted.
    const vx::ClientDataSet &R = cdsFA_Nota_Fiscal_Item;
    auto numero = [&R](const char *campo) { return R.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    auto valor = [&](const char *campo) { return Arquivo_SPED::Valor(numero(campo)); };
    QStringList campos = {Preencher_Zeros_Esquerda(texto(R, "CST_ICMS").trimmed(), 3), texto(R, "CFOP_NF"), Aliquota(numero("Aliquota_ICMS")),
                          valor("VL_OPR"), valor("VL_BC_ICMS"), valor("VL_ICMS")};
    if (Zeros_UF)
        campos << Arquivo_SPED::Valor(vx::Decimal()) << Arquivo_SPED::Valor(vx::Decimal());
    campos << valor("VL_RED_BC") << texto(R, "Codigo_Observacao");
    return campos;
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Resumos(Arquivo_SPED &Arquivo, const QString &Registro, bool Zeros_UF)
{
    // Opens the summary of the current document and writes a line for each of its rows under the
    // given register name. The dataset of the documents is not touched, so it can be called from
    // inside the loops over them.
    Abrir_Resumo_Documento();
    for (cdsFA_Nota_Fiscal_Item.first(); !cdsFA_Nota_Fiscal_Item.eof(); cdsFA_Nota_Fiscal_Item.next())
        Arquivo.Escrever_Registro(Registro, Campos_Resumo(Zeros_UF));
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_C500(Arquivo_SPED &Arquivo)
{
    // A reference to the form's dataset: it follows the reopening below and each step of the loop.
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    Abrir_Documentos({QStringLiteral("06")});
    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
        if (texto(D, "COD_MOD").trimmed() != QLatin1String("06"))
            continue;
        const auto [pis, cofins] = PIS_COFINS_Documento();
        auto valor = [&D](const char *campo) { return Arquivo_SPED::Valor(D.fieldByName(QString::fromLatin1(campo))->asDecimal()); };
        auto data = [&D](const char *campo) { return Arquivo_SPED::Data(D.fieldByName(QString::fromLatin1(campo))->asDateTime().date()); };
        QStringList campos = {texto(D, "IND_OPER"),
                              inteiro(D, "IND_EMIT"),
                              texto(D, "COD_PART"),
                              texto(D, "COD_MOD"),
                              texto(D, "COD_SIT"),
                              texto(D, "NF_Serie"),
                              QString(),
                              QString(),
                              inteiro(D, "NF_Numero"),
                              data("Data_de_Emissao"),
                              data("Data_de_Entrada_ou_Saida"),
                              valor("Valor_Total_NF"),
                              QString(),
                              valor("VL_MERC"),
                              QString(),
                              QString(),
                              valor("VL_OUT_DA"),
                              Arquivo_SPED::Valor(D.fieldByName(QStringLiteral("VL_BC_ICMS"))->asDecimal(), QStringLiteral("00.00")),
                              valor("VL_ICMS"),
                              QString(),
                              QString(),
                              inteiro(D, "Codigo_Texto"),
                              Arquivo_SPED::Valor(pis),
                              Arquivo_SPED::Valor(cofins)};
        // Two further fields with fixed values, part of the register from layout 003 on; in an
        // earlier layout the line ends with the COFINS.
        if (Versao_do_Layout.toInt() >= 3)
            campos << QStringLiteral("3") << QStringLiteral("01");
        Arquivo.Escrever_Registro(QStringLiteral("C500"), campos);
        // The summaries follow their C500 at once, before the next document, as they belong to it.
        Escrever_Resumos(Arquivo, QStringLiteral("C590"), true);
    }
}

// ---- Block D: the transport and communication documents

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_D(Arquivo_SPED &Arquivo)
{
    const QString frete = QStringLiteral("08"), comunicacao = QStringLiteral("21");
    // As in block C, the opening line needs to know whether there is data, so model 08 is tried
    // first and model 21 if it has no rows.
    Abrir_Documentos({frete});
    bool movimento = cdsLF_Mercadoria.recordCount() > 0;
    if (!movimento) {
        Abrir_Documentos({comunicacao});
        movimento = cdsLF_Mercadoria.recordCount() > 0;
    }
    Arquivo.Escrever_Registro(QStringLiteral("D001"), {movimento ? QStringLiteral("0") : QStringLiteral("1")});

    // The reference and the three helpers below serve both loops, since each reads whatever row
    // the shared dataset stands on. The second helper differs in its format, with two digits
    // before the decimal sign.
    const vx::ClientDataSet &D = cdsLF_Mercadoria;
    auto valor = [&D](const char *campo) { return Arquivo_SPED::Valor(D.fieldByName(QString::fromLatin1(campo))->asDecimal()); };
    auto base = [&D](const char *campo) {
        return Arquivo_SPED::Valor(D.fieldByName(QString::fromLatin1(campo))->asDecimal(), QStringLiteral("00.00"));
    };
    auto data = [&D](const char *campo) { return Arquivo_SPED::Data(D.fieldByName(QString::fromLatin1(campo))->asDateTime().date()); };
    // Opened again, as the trial may have ended on model 21.
    Abrir_Documentos({frete});
    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
        if (texto(D, "COD_MOD").trimmed() != frete)
            continue;
        Arquivo.Escrever_Registro(QStringLiteral("D100"),
                                  {texto(D, "IND_OPER"), inteiro(D, "IND_EMIT"), texto(D, "COD_PART"), texto(D, "COD_MOD"), texto(D, "COD_SIT"),
                                   texto(D, "NF_Serie"), QString(), inteiro(D, "NF_Numero"), QString(), data("Data_de_Emissao"),
                                   data("Data_de_Entrada_ou_Saida"), QString(), QString(), valor("Valor_Total_NF"), QString(), inteiro(D, "IND_FRT"),
                                   valor("VL_MERC"), base("VL_BC_ICMS"), valor("VL_ICMS"), QString(), inteiro(D, "Codigo_Texto"), QString()});
        // The transport summary goes without the two zero amounts, unlike that of communication
        // further down.
        Escrever_Resumos(Arquivo, QStringLiteral("D190"), false);
    }
    // The transport documents are finished here, so their dataset can be taken over for the
    // communication ones.
    Abrir_Documentos({comunicacao});
    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next()) {
        if (texto(D, "COD_MOD").trimmed() != comunicacao)
            continue;
        const auto [pis, cofins] = PIS_COFINS_Documento();
        QStringList campos = {texto(D, "IND_OPER"), inteiro(D, "IND_EMIT"), texto(D, "COD_PART"), texto(D, "COD_MOD"), texto(D, "COD_SIT"),
                              texto(D, "NF_Serie"), QString(), inteiro(D, "NF_Numero"), data("Data_de_Emissao"), data("Data_de_Entrada_ou_Saida"),
                              valor("Valor_Total_NF"), QString(), valor("VL_MERC"), QString(), QString(), base("VL_OUT_DA"), base("VL_BC_ICMS"),
                              valor("VL_ICMS"), inteiro(D, "Codigo_Texto"), Arquivo_SPED::Valor(pis), Arquivo_SPED::Valor(cofins), QString()};
        // One more fixed field from layout 003 on.
        if (Versao_do_Layout.toInt() >= 3)
            campos << QStringLiteral("1");
        Arquivo.Escrever_Registro(QStringLiteral("D500"), campos);
        Escrever_Resumos(Arquivo, QStringLiteral("D590"), true);
    }
    Arquivo.Encerrar_Bloco(QLatin1Char('D'));
}

// ---- Block E: the assessments (client/tax/Bloco_E_EFD)

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_E(Arquivo_SPED &Arquivo)
{
    // The block is written by its own class, which gets the due date the user typed during the
    // check; it is valid here, because generation does not start without it.
    Bloco_E_EFD bloco(frmMain->Empresa_Atual, Periodo_Inicial, Periodo_Final, Data_Vencimento_ICMS, Versao_do_Layout.toInt());
    bloco.Escrever(Arquivo);
}

// ---- Block G: the CIAP register (client/tax/Bloco_G_EFD), from layout 004

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_G(Arquivo_SPED &Arquivo)
{
    // Before layout 004 nothing is written, not even an opening line. The same limit governs the
    // assets, accounts and cost centres in block 0 and the G registers counted in block 9, and
    // must be changed in all of them.
    if (Versao_do_Layout.toInt() < 4)
        return;
    Bloco_G_EFD bloco(frmMain->Empresa_Atual, Periodo_Inicial, Periodo_Final, Zeros_a_Esquerda_Produto);
    bloco.Escrever(Arquivo);
}

// ---- Blocks H (inventory), K and 1

QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Totais_Inventario(int Empresa, const QDate &Estoque)
{
    // Totals of the stock at the snapshot's date, the company's and the third parties' apart. The
    // exists condition leaves out lots whose product is not on file, as the inner join of the item
    // query does, so that both look at the same lots.
    return QStringLiteral("Select IsNull(Sum(D.Valor_Atual_Lote), 0) as Vlr_Total_do_Estoque,"
                          " IsNull(Sum(D.Valor_Atual_Lote_Mat_Terceiros), 0) as Vlr_Total_do_Estoque_Mat_Terceiros"
                          "  From Vandrelux_DW.dbo.DW_Estoque D"
                          "  Where D.ID_Empresa = %1    and D.Data_do_Estoque = %2"
                          "    and exists (Select 1 From CE_Produto P Where P.ID_Produto = D.ID_Produto)")
        .arg(vx::sqlNumber(Empresa), vx::sqlDate(Estoque));
}

QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Inventario(int Empresa, const QDate &Estoque, const QString &Zeros_Produto)
{
    // Owner and holder are the company when their document is the company's. A lot without
    // balance has no unit value and stays out of the average.
    const QString propria = QStringLiteral("RTrim(IsNull(%1.CNPJ_CPF, '')) = RTrim(IsNull(E.CNPJ_Empresa, ''))");
    // Two conditions from one pattern: the lot's owner is the company, and its holder is the
    // company. Both compare documents and not numbers, so a company with more than one entry among
    // the third parties is still recognised.
    const QString dono = propria.arg(QStringLiteral("TP")), detentor = propria.arg(QStringLiteral("TD"));
    // Ownership 0 is own goods held by the company, 1 own goods held by another, 2 goods of
    // others; the participant is empty, the holder and the owner in turn. Lots are then added up
    // by product, ownership and participant. A lot of 10 worth 1000 and one of 5 worth 600 have
    // unit values 100 and 120: quantity 15, value 1600, unit value 110, the plain average of the
    // two.
    return QStringLiteral(
               "Select X.COD_ITEM, X.UNID, X.IND_PROP, X.COD_PART, X.TXT_COMPL, X.COD_CTA, Sum(X.Saldo_Atual_Lote) as QTDE,"
               " Avg(X.Unitario) as VL_UNIT, Sum(X.Valor_Atual_Lote) as VL_ITEM, Avg(X.Unitario_Terceiros) as VL_UNIT_MAT_Terceiros,"
               " Sum(X.Valor_Atual_Lote_Mat_Terceiros) as VL_ITEM_MAT_Terceiros"
               "  From (Select Right('%1' + Cast(D.ID_Produto As VarChar(20)), %2) as COD_ITEM, 'TON' as UNID,"
               " Case When %3 and %4 Then '0' When %3 Then '1' Else '2' End as IND_PROP,"
               " Case When %3 and %4 Then '' When %3 Then IsNull(TD.CNPJ_CPF, '') Else IsNull(TP.CNPJ_CPF, '') End as COD_PART,"
               " P.Descricao_Produto as TXT_COMPL, IsNull(C.ID_CContabil_Estoque, '') as COD_CTA, IsNull(D.Saldo_Atual_Lote, 0) as Saldo_Atual_Lote,"
               " Case When IsNull(D.Saldo_Atual_Lote, 0) <> 0 Then Round(D.Valor_Atual_Lote / D.Saldo_Atual_Lote, 2) End as Unitario,"
               " IsNull(D.Valor_Atual_Lote, 0) as Valor_Atual_Lote,"
               " Case When IsNull(D.Saldo_Atual_Lote, 0) <> 0 Then Round(D.Valor_Atual_Lote_Mat_Terceiros / D.Saldo_Atual_Lote, 2) End"
               " as Unitario_Terceiros,"
               " IsNull(D.Valor_Atual_Lote_Mat_Terceiros, 0) as Valor_Atual_Lote_Mat_Terceiros"
               "  From Vandrelux_DW.dbo.DW_Estoque D"
               "  Inner Join CE_Produto P On P.ID_Produto = D.ID_Produto"
               "  Inner Join CE_Lote L On L.ID_Empresa = D.ID_Empresa and L.Serie_Lote = D.Serie_Lote and L.ID_Lote = D.ID_Lote"
               "  Inner Join PG_Empresa E On E.ID_Empresa = D.ID_Empresa"
               "  Inner Join PG_Terceiro TP On TP.ID_Terceiro = L.Proprietario_Lote"
               "  Inner Join PG_Terceiro TD On TD.ID_Terceiro = D.ID_Terceiro"
               "  Inner Join CT_Parametro C On C.ID_Empresa = D.ID_Empresa"
               "  Where D.ID_Empresa = %5    and D.Data_do_Estoque = %6) X"
               "  Group By X.COD_ITEM, X.UNID, X.IND_PROP, X.COD_PART, X.TXT_COMPL, X.COD_CTA"
               "  Order By X.COD_ITEM, X.IND_PROP, X.COD_PART")
        .arg(Zeros_Produto, QString::number(Zeros_Produto.size() + 1), dono, detentor, vx::sqlNumber(Empresa), vx::sqlDate(Estoque));
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_H(Arquivo_SPED &Arquivo)
{
    // The snapshot of the first day of the month before the period's.
    const QDate estoque = QDate::fromString(QStringLiteral("01/%1/%2").arg(Data_do_Estoque.month(), 2, 10, QLatin1Char('0')).arg(Data_do_Estoque.year()),
                                            QStringLiteral("dd/MM/yyyy"));
    // Another use of the shared dataset, first for the totals and then for the items; nothing of
    // the earlier blocks is still being read from it.
    vx::ClientDataSet &D = cdsLF_Mercadoria;
    Reabrir_Tabela(D, Sentenca_Totais_Inventario(frmMain->Empresa_Atual, estoque));
    D.first();
    // The totals have no Group By, so a row comes back even without stock; in effect the user's
    // choice decides whether the block has data.
    const bool movimento = !D.eof() && Detalhar_Registros_de_Inventario;
    Arquivo.Escrever_Registro(QStringLiteral("H001"), {movimento ? QStringLiteral("0") : QStringLiteral("1")});
    if (movimento) {
        auto numero = [&D](const char *campo) { return D.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
        // The inventory is dated the day before the snapshot: a period in March 2024 uses the
        // snapshot of 01/02/2024 and is dated 31/01/2024. The value adds the company's goods and
        // the third parties'. Both are read before the dataset is reopened for the items.
        QStringList h005 = {Arquivo_SPED::Data(estoque.addDays(-1)),
                            Arquivo_SPED::Valor(numero("Vlr_Total_do_Estoque") + numero("Vlr_Total_do_Estoque_Mat_Terceiros"))};
        // The reason for the inventory is a field from layout 006 on.
        if (Versao_do_Layout.toInt() >= 6)
            h005 << Motivo_Inventario;
        Arquivo.Escrever_Registro(QStringLiteral("H005"), h005);
        Reabrir_Tabela(D, Sentenca_Itens_Inventario(frmMain->Empresa_Atual, estoque, Zeros_a_Esquerda_Produto));
        for (D.first(); !D.eof(); D.next()) {
            const QString propriedade = texto(D, "IND_PROP");
            // Third parties' goods are valued by their own values.
            const bool terceiros = propriedade == QLatin1String("2");
            // The value is kept because it is written twice from 2015 on: as the item's value and
            // again in the last field added below.
            const QString item = Arquivo_SPED::Valor(numero(terceiros ? "VL_ITEM_MAT_Terceiros" : "VL_ITEM"));
            QStringList h010 = {texto(D, "COD_ITEM"),
                                texto(D, "UNID"),
                                Arquivo_SPED::Valor(numero("QTDE"), QStringLiteral("########0.000")),
                                Arquivo_SPED::Valor(numero(terceiros ? "VL_UNIT_MAT_Terceiros" : "VL_UNIT")),
                                item,
                                propriedade,
                                texto(D, "COD_PART").trimmed(),
                                texto(D, "TXT_COMPL"),
                                texto(D, "COD_CTA")};
            if (Periodo_Inicial.year() >= 2015)
                h010 << item;
            Arquivo.Escrever_Registro(QStringLiteral("H010"), h010);
        }
    }
    Arquivo.Encerrar_Bloco(QLatin1Char('H'));
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_K(Arquivo_SPED &Arquivo)
{
    // The block exists from layout 010 on, and is then written as one without data: an opening
    // line with 1 and the closing line. The same limit stands in Registros_Bloco_9.
    if (Versao_do_Layout.toInt() < 10)
        return;
    Arquivo.Escrever_Registro(QStringLiteral("K001"), {QStringLiteral("1")});
    Arquivo.Encerrar_Bloco(QLatin1Char('K'));
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_1(Arquivo_SPED &Arquivo)
{
    const bool movimento = Versao_do_Layout.toInt() >= 6;
    Arquivo.Escrever_Registro(QStringLiteral("1001"), {movimento ? QStringLiteral("0") : QStringLiteral("1")});
    if (movimento)
        Arquivo.Escrever_Registro(QStringLiteral("1010"), QStringList(9, QStringLiteral("N")));
    Arquivo.Encerrar_Bloco(QLatin1Char('1'));
}

// ---- Block 9: the register counts and the file's total

QStringList TfrmLF_Escrituracao_Fiscal_Digital::Registros_Bloco_9(int Versao, int Ano)
{
    // A group of register names separated by blanks, with the condition under which all of them
    // are expected in the file.
    struct Grupo {
        const char *registros;
        bool gate;
    };
    // The order of the groups is the order of the count lines. The conditions repeat the limits
    // the block writers use, so a register added to a block or a limit changed there has to be
    // changed here too, or its count would be missing.
    const Grupo grupos[] = {
        {"0000 0001 0005", true},
        {"0015", Ano >= 2016},
        {"0100 0150 0190 0200 0220", true},
        {"0300 0305", Versao >= 4},
        {"0400", true},
        {"0500 0600", Versao >= 4},
        {"0450 0460 0990 C001 C100", true},
        {"C101", Ano >= 2016},
        {"C110 C113 C115 C120 C140 C141 C160 C170 C190 C500 C590 C990 D001 D100 D190 D500 D590 D990 E001 E100 E110 E111 E112 E113 E116", true},
        {"E300 E310 E311 E312 E313 E316", Versao >= 10},
        {"E500 E510 E520 E530 E990", true},
        {"G001 G110 G125 G126 G130 G140 G990", Versao >= 4},
        {"H001 H005 H010 H990", true},
        {"K001 K990", Versao >= 10},
        {"1001", true},
        {"1010", Versao >= 6},
        {"1990", true},
    };
    QStringList r;
    // A register that is not expected is returned with a minus sign in front instead of being left
    // out: for 2015, "0015" comes back as "-0015". This lets Escrever_Bloco_9 still count it if
    // the file does hold it.
    for (const Grupo &g : grupos)
        for (const QString &registro : QString::fromLatin1(g.registros).split(QLatin1Char(' ')))
            r << (g.gate ? registro : QStringLiteral("-") + registro);
    return r;
}

void TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_9(Arquivo_SPED &Arquivo)
{
    Arquivo.Escrever_Registro(QStringLiteral("9001"), {QStringLiteral("0")});
    // A register the file holds gets its line whatever the gate (0015 and C101 before 2016, E300
    // to E316 below layout 010 are written when there is data): without it the validator refuses
    // the file. A gated-off register the file does not hold gets none.
    QList<std::pair<QString, int>> linhas;
    // Takes the counts from what was actually written. An expected register is listed even with a
    // count of zero, a register with the minus sign just when its count is above zero.
    for (const QString &r : Registros_Bloco_9(Versao_do_Layout.toInt(), Periodo_Inicial.year())) {
        const bool fechado = r.startsWith(QLatin1Char('-'));
        const QString registro = fechado ? r.mid(1) : r;
        const int total = Arquivo.Total_Registro(registro);
        if (!fechado || total > 0)
            linhas.append({registro, total});
    }
    // The four lines added below are counted beforehand, because one of them states the number of
    // 9900 lines including itself: 50 registers listed give 54.
    const int total9900 = int(linhas.size()) + 4;
    // 9001 is already in the file, while 9990 and 9999 are yet to come; each is written once, so
    // the counts are known here.
    linhas.append({QStringLiteral("9001"), 1});
    linhas.append({QStringLiteral("9900"), total9900});
    linhas.append({QStringLiteral("9990"), 1});
    linhas.append({QStringLiteral("9999"), 1});
    for (const auto &[registro, total] : linhas)
        Arquivo.Escrever_Registro(QStringLiteral("9900"), {registro, QString::number(total)});
    // Block 9 consists of the 9900 lines plus 9001, 9990 and 9999: with 54 lines of 9900 the total
    // is 57.
    Arquivo.Escrever_Registro(QStringLiteral("9990"), {QString::number(total9900 + 3)});
    // Written last, after 9990, so that the total covers the whole file; the one added is this
    // line itself.
    Arquivo.Escrever_Registro(QStringLiteral("9999"), {QString::number(Arquivo.Total_Linhas() + 1)});
}

void registerWindows_UfrmLF_Escrituracao_Fiscal_Digital()
{
    vx::registerWindow<TfrmLF_Escrituracao_Fiscal_Digital>(QStringLiteral("TfrmLF_Escrituracao_Fiscal_Digital"));
}
