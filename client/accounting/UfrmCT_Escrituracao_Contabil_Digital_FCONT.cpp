#include "client/accounting/UfrmCT_Escrituracao_Contabil_Digital_FCONT.h"

#include "client/accounting/UfrmCT_Escrituracao_Contabil_Digital.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/tax/Arquivo_SPED.h"

#include "platform/dataset/Field.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using Ecd = TfrmCT_Escrituracao_Contabil_Digital;

// An editable combo in a group of its own, with no text at start.
QComboBox *lista_editavel(vx::FormBuilder &form, const QString &grupo, const QString &titulo, const QString &nome, const QStringList &itens)
{
    auto g = form.group(grupo, titulo);
    auto *c = g.add(nome, new QComboBox, titulo);
    // The text can be typed as well as picked, so the code is later taken from the first
    // characters of the text, not from the index.
    c->setEditable(true);
    c->addItems(itens);
    // Filling an empty combo selects its first item. Index and text are cleared so that
    // Verificar_Parametros can tell when nothing was chosen.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}


// Nature codes whose accounts the file leaves out, and those without balances.
bool fora_do_arquivo(const QString &Natureza) { return Natureza == QLatin1String("05") || Natureza == QLatin1String("09"); }
// Code 04 lies between the two cases: its accounts get a chart line (I050) but no balance line
// (I155 or M025). Codes 05 and 09 get neither.
bool sem_saldos(const QString &Natureza) { return Natureza == QLatin1String("04") || fora_do_arquivo(Natureza); }

// A balance of the closing entries (debits less credits): "C" when not negative.
QString indicador_do_encerramento(const vx::Decimal &Saldo) { return Saldo.isNegative() ? QStringLiteral("D") : QStringLiteral("C"); }

} // namespace

// Binds the datasets to their providers and then lays out the controls row by row. The main window
// must already exist, because its connection is used at once.
TfrmCT_Escrituracao_Contabil_Digital_FCONT::TfrmCT_Escrituracao_Contabil_Digital_FCONT(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCT_Escrituracao_Contabil_Digital_FCONT"));
    setWindowTitle(QStringLiteral("Escrituração Contábil Digital - FCONT"));
    cdsPG_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));
    cdsCT_Plano_Conta.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"));
    cdsCT_Plano_Conta_Referencial.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"));
    cdsPG_Centro_Custo.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Centro_Custo"));
    cdsLancamento_Contabil.bind(frmMain->Conexao(), QStringLiteral("SCT"), QStringLiteral("dspCT_Lancamento"));

    vx::FormBuilder form(this);
    auto topo = form.row();
    fneArquivo_a_Ser_Gerado = Montar_Arquivo_a_Ser_Gerado(topo, QStringLiteral("gbArquivo_a_Ser_Gerado"));
    Montar_Periodo_a_Processar(topo, edtPeriodo_Inicial, edtPeriodo_Final);
    // The numbering of the special situations depends on the year of this date, so the list is
    // refilled when the field is left.
    vx::onExit(edtPeriodo_Inicial, [this] { edtPeriodo_InicialExit(); });
    cbTodas_Filiais = topo.add(QStringLiteral("cbTodas_Filiais"), new QCheckBox(QStringLiteral("Todas as Filiais")));
    // The file always covers every company of the current company's group.
    cbTodas_Filiais->setChecked(true);
    cbTodas_Filiais->setEnabled(false);

    auto pessoa = form.row();
    // The digits before the dash are what reaches the file: two characters are kept from this list
    // and one from each of the others. A new item must keep that form.
    cbQualificacao_Pessoa_Juridica =
        lista_editavel(pessoa, QStringLiteral("gbQualificacao_Pessoa_Juridica"), QStringLiteral("Qualificação Pessoa Jurídica"),
              QStringLiteral("cbQualificacao_Pessoa_Juridica"),
              {QStringLiteral("00 - Sociedade Seguradora, Capitalização ou Entidade previdência Compl. (SUSEP)"),
               QStringLiteral("10 - PJ em Geral (RFB) e Corretora Autônoma de Seguros (RFB)"),
               QStringLiteral("20 - PJ Componente do Sistema Financeiro (COSIF)")});
    cbForma_Tributacao = lista_editavel(pessoa, QStringLiteral("gbForma_Tributacao"), QStringLiteral("Forma de Tributação"), QStringLiteral("cbForma_Tributacao"),
                               {QStringLiteral("1 - Real"), QStringLiteral("2 - Real Arbitrado"), QStringLiteral("3 - Real Presumido (Trimestral)"),
                                QStringLiteral("4 - Real Presumido Arbitrado (Trimestral)")});

    auto indicadores = form.row();
    cboxIndicador_Inicio_Periodo =
        lista_editavel(indicadores, QStringLiteral("gbIndicador_Inicio_Periodo"), QStringLiteral("Indicador de Início de Período"),
              QStringLiteral("cboxIndicador_Inicio_Periodo"),
              {QStringLiteral("0 - Início Primeiro dia do Ano"), QStringLiteral("1 - Abertura"),
               QStringLiteral("2 - Resultante Cisão/Fusão ou remanescente cisão ou realizou Incorporação"),
               QStringLiteral("3 - Início obrigatoriedade entrega FCONT no curso do ano-calendário")});
    // Holds just an empty item at first; the real ones come when the initial date is left, since
    // their numbers depend on its year.
    cboxIndicador_Situacao_Especial =
        lista_editavel(indicadores, QStringLiteral("gbIndicador_Situacao_Especial"), QStringLiteral("Indicador de Situação Especial"),
              QStringLiteral("cboxIndicador_Situacao_Especial"), {QString()});

    auto escrituracao = form.row();
    cbTipo_Escrituracao = lista_editavel(escrituracao, QStringLiteral("gbTipo_Escrituracao"), QStringLiteral("Tipo de Escrituração"),
                                QStringLiteral("cbTipo_Escrituracao"), {QStringLiteral("0 - Original"), QStringLiteral("1 - Retificadora")});
    {
        auto g = escrituracao.group(QStringLiteral("gbNumero_Recibo_Anterior"), QStringLiteral("Número Recibo Anterior"));
        edtNumero_Recibo_Anterior = g.add(QStringLiteral("edtNumero_Recibo_Anterior"), new QLineEdit, QStringLiteral("Número Recibo Anterior"));
        edtNumero_Recibo_Anterior->setMaxLength(41);
    }
    escrituracao.stretch();
    btnProcessar = escrituracao.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });
    resize(833, 285);
}

void TfrmCT_Escrituracao_Contabil_Digital_FCONT::edtPeriodo_InicialExit() { Carregar_Indicador_Situacao_Especial(); }

// Rebuilds the list from nothing, so a special situation already chosen is dropped even when the
// year stays the same. An empty date is treated like a year before 2011.
void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Carregar_Indicador_Situacao_Especial()
{
    // From 2011 the layout numbers the special situations from 1.
    const int primeiro = !edtPeriodo_Inicial->isEmpty() && edtPeriodo_Inicial->date().year() >= 2011 ? 1 : 0;
    cboxIndicador_Situacao_Especial->clear();
    const QStringList situacoes = {QStringLiteral("Cisão"), QStringLiteral("Fusão"), QStringLiteral("Incorporação"), QStringLiteral("Encerramento")};
    // For a date in 2010 the items run from "0 - Cisão" to "3 - Encerramento"; for one in 2011
    // they run from "1 - Cisão" to "4 - Encerramento".
    for (int i = 0; i < situacoes.size(); ++i)
        cboxIndicador_Situacao_Especial->addItem(QString::number(primeiro + i) + QStringLiteral(" - ") + situacoes[i]);
    // Clears the item that the refill selected. The field may stay empty, and the 0000 line then
    // carries an empty value.
    cboxIndicador_Situacao_Especial->setCurrentIndex(-1);
    cboxIndicador_Situacao_Especial->setEditText(QString());
}

// The one list that decides which register types block 9 reports, and in what order. A block that
// starts to write a new type needs it added here, or the type gets no 9900 line. Types that no
// block writes, such as I075 or I200, still get theirs. The size of the list is also the count
// reported for 9900 itself.
const QStringList &TfrmCT_Escrituracao_Contabil_Digital_FCONT::Registros_Bloco_9()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList registros = {"0000", "0990", "I001", "I050", "I051", "I075", "I100", "I150", "I151", "I155", "I156",
                                          "I200", "I250", "I256", "I350", "I355", "I356", "I990", "J001", "J930", "J990", "M001",
                                          "M020", "M025", "M030", "M155", "M355", "M990", "9001", "9900", "9990", "9999"};
    return registros;
}

QString TfrmCT_Escrituracao_Contabil_Digital_FCONT::Retornar_Data_Final_Exercicio(const QDate &Data_Final)
{
    // Keeps only the year of the date: 30/06/2010 is formatted as 30062010, the four characters
    // from position 4 are 2010, and the result is 31122010. The 0000 line therefore shows the
    // year's end even when the period stops earlier.
    return QStringLiteral("3112") + Formatar_Data_DDMMAAAA(Data_Final).mid(4, 4);
}

// Runs the checks in order and stops at the first that fails, so the user sees one message at a
// time. The special situation is not checked, because it may be left empty.
bool TfrmCT_Escrituracao_Contabil_Digital_FCONT::Verificar_Parametros()
{
    // Gives false in every case, so a failed check can show its message, move the focus and leave
    // in a single return.
    auto recusar = [](const QString &mensagem, QWidget *foco = nullptr) {
        vx::information(mensagem);
        if (foco)
            foco->setFocus();
        return false;
    };
    if (fneArquivo_a_Ser_Gerado->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o arquivo a ser gerado"));
    if (edtPeriodo_Inicial->isEmpty() || edtPeriodo_Final->isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o período inicial e final de geração do arquivo"), edtPeriodo_Inicial);
    // Equal dates pass: a period of one day is accepted.
    if (edtPeriodo_Final->date() < edtPeriodo_Inicial->date())
        return recusar(QStringLiteral("Período selecionado inválido"), edtPeriodo_Final);
    if (cboxIndicador_Inicio_Periodo->currentText().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o Indicador de Início de Período"), cboxIndicador_Inicio_Periodo);
    if (cbQualificacao_Pessoa_Juridica->currentText().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório Informar a Qualificação da Pessoa Jurídica"), cbQualificacao_Pessoa_Juridica);
    if (cbTipo_Escrituracao->currentText().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o Tipo de Escrituração"), cbTipo_Escrituracao);
    if (cbForma_Tributacao->currentText().trimmed().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar a Forma de Tributação"), cbForma_Tributacao);
    // The earlier receipt is required only for code 1, "Retificadora". With code 0 the number may
    // stay empty, but one that was typed still goes into M020.
    if (cbTipo_Escrituracao->currentText().trimmed().left(1) == QLatin1String("1") && edtNumero_Recibo_Anterior->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Tipo de Apuração Anual exige que seja informado o Número do Recibo anterior"), edtNumero_Recibo_Anterior);
    return true;
}

// Freezes the inputs into members and runs the generation. The dialog closes with accept only
// after a complete file; a failed check or a stopped run leaves it open with its values.
void TfrmCT_Escrituracao_Contabil_Digital_FCONT::btnProcessarClick()
{
    if (!Verificar_Parametros())
        return;
    // Reset before the run starts, so that a stopped run leaves empty counts and not those of the
    // run before.
    Totais_.clear();
    Total_Arquivo_ = 0;
    Periodo_Inicial = edtPeriodo_Inicial->date();
    Periodo_Final = edtPeriodo_Final->date();
    // The code is cut from the start of the trimmed text: "20 - PJ Componente do Sistema
    // Financeiro (COSIF)" gives "20". Typed text is cut in the same way.
    Codigo_Qualificacao = cbQualificacao_Pessoa_Juridica->currentText().trimmed().left(2);
    Tipo_Escrituracao = cbTipo_Escrituracao->currentText().trimmed().left(1);
    Forma_Tributacao = cbForma_Tributacao->currentText().trimmed().left(1);
    Indicador_Inicio_Periodo = cboxIndicador_Inicio_Periodo->currentText().trimmed().left(1);
    // An empty text gives an empty code here, which is a valid outcome for this field alone among
    // the lists.
    Indicador_Situacao_Especial = cboxIndicador_Situacao_Especial->currentText().trimmed().left(1);
    Numero_Recibo_Anterior = edtNumero_Recibo_Anterior->text().trimmed();
    const QString nome = fneArquivo_a_Ser_Gerado->text().trimmed();
    // A stopped run put nothing in place: the file box is usable again for another try.
    if (!Executar_Geracao(fneArquivo_a_Ser_Gerado, [&] {
            // Lives only as long as this lambda, so the wait message object is gone before the
            // success message appears.
            Mensagem_Aguarde aguarde;
            Gerar_Arquivo(QDir::fromNativeSeparators(nome));
        }))
        return;
    vx::information(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso"));
    accept();
}

// Writes the whole file in one pass. The state of the run is emptied first, since an earlier run
// that stopped halfway can have left the chart and the cost centre filled. The rows of the trial
// balance are replaced later, in block I.
void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Gerar_Arquivo(const QString &Caminho)
{
    vx::TextFileOutput saida(Caminho);
    Arquivo_SPED arquivo(saida);
    Plano_ = {};
    Centro_Custo_.clear();
    Escrever_Bloco_0(arquivo);
    Escrever_Bloco_I(arquivo);
    Escrever_Bloco_J(arquivo);
    Escrever_Bloco_M(arquivo);
    // Must stay after the other blocks: lines written after it would be missing from its counts.
    Escrever_Bloco_9(arquivo);
    // Copied out of the writer, which ends with this method, so that Total_Registro and
    // Total_Registros_Arquivo still answer after the run.
    Totais_ = arquivo.Totais_Registros();
    Total_Arquivo_ = arquivo.Total_Linhas();
    RxMDBalancete_Patrimonial.clear();
    // Has to be the last step: leaving the method earlier means the new file is not put in place.
    saida.commit();
}

// Writes the closing line of a block, whose register name is the block's letter and 990. For block
// J, with J001 and two J930 lines written, the total is 3 and J990 reports 4. Block 9 does not use
// this method, because its closing line must also count the 9999 line.
void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Encerrar_Bloco(Arquivo_SPED &Arquivo, QChar Bloco)
{
    // The closing line counts itself.
    Arquivo.Escrever_Registro(QString(Bloco) + QStringLiteral("990"), {Ecd::Contagem(Arquivo.Total_Linhas_Bloco(Bloco) + 1)});
}

void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Carregar_Balancete()
{
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, QStringLiteral("processar_balancete_patrimonial"));
    Adicionar_Elemento_XML(pedido, QStringLiteral("empresas_a_serem_filtradas"), Lista_Empresas);
    Adicionar_Elemento_XML(pedido, QStringLiteral("data_inicial"), Periodo_Inicial.toString(QStringLiteral("dd/MM/yyyy")));
    Adicionar_Elemento_XML(pedido, QStringLiteral("data_final"), Periodo_Final.toString(QStringLiteral("dd/MM/yyyy")));
    // An empty reply is an empty trial balance: the file then carries no account.
    RxMDBalancete_Patrimonial = Processar_Balancete(pedido);
    Plano_.Carregar(cdsCT_Plano_Conta, frmMain->Empresa_Atual);
    Centro_Custo_ = Retornar_Codigo_Centro_Custo_Geral(frmMain->Empresa_Atual);
}

QString TfrmCT_Escrituracao_Contabil_Digital_FCONT::Natureza(const Linha_Balancete &Linha) const
{
    const QString natureza = Ecd::Natureza_da_Conta(Plano_.Exigir(Linha.ID_Conta_Contabil).Grupo);
    if (natureza.isEmpty())
        Interromper_Arquivo(
            QStringLiteral("A conta contábil %1 não pertence a um grupo de contas de 1 a 6; corrija o Plano de Contas.").arg(Linha.ID_Conta_Contabil));
    return natureza;
}

// Turns the chart's Lancamento_ou_Totalizadora mark into the kind written in I050; the loops look
// for "A". This is not the Tipo field of the chart, which holds C or D.
QString TfrmCT_Escrituracao_Contabil_Digital_FCONT::Tipo(const Linha_Balancete &Linha) const
{
    return Ecd::Tipo_da_Conta(Plano_.Exigir(Linha.ID_Conta_Contabil).Lancamento_ou_Totalizadora);
}

// ---- Block 0: the opening

void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Escrever_Bloco_0(Arquivo_SPED &Arquivo)
{
    // The name and the state and city registrations are read through the company's own third-party
    // record, while the CNPJ is read by company number.
    const int proprio = Retornar_Terceiro_Empresa_Atual();
    // The fields are positional. One without a value, such as a blank special situation, must stay
    // in the list so that those after it keep their places.
    Arquivo.Escrever_Registro(QStringLiteral("0000"),
                              {QStringLiteral("LALU"), Arquivo_SPED::Data(Periodo_Inicial), Retornar_Data_Final_Exercicio(Periodo_Final),
                               Remover_Acentos(Retornar_Razao_Social_Terceiro(proprio)).trimmed(),
                               Retornar_CNPJ_Empresa(frmMain->Empresa_Atual).trimmed(), Retornar_Sigla_Estado_Empresa_Atual(),
                               Retornar_Inscricao_Estadual_Terceiro(proprio), Retornar_Codigo_Municipio_IBGE_Terceiro(proprio),
                               Retornar_Inscricao_Municipal_Terceiro(proprio).trimmed(), Indicador_Situacao_Especial, Indicador_Inicio_Periodo});
    Lista_Empresas = Montar_Lista_Empresas_do_Grupo(cdsPG_Empresa, cbTodas_Filiais->isChecked());
    Encerrar_Bloco(Arquivo, QLatin1Char('0'));
}

// ---- Block I: chart, cost centres, balances, result accounts before closing

void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Escrever_Bloco_I(Arquivo_SPED &Arquivo)
{
    const QString inicio = Arquivo_SPED::Data(Periodo_Inicial), fim = Arquivo_SPED::Data(Periodo_Final);
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Arquivo.Escrever_Registro(QStringLiteral("I001"), {QStringLiteral("0")});
    // Must come before the loops, since they and block M read the rows, the chart and the cost
    // centre it loads.
    Carregar_Balancete();

    for (const Linha_Balancete &linha : RxMDBalancete_Patrimonial) {
        const QString natureza = Natureza(linha);
        if (fora_do_arquivo(natureza))
            continue;
        const QString tipo = Tipo(linha);
        // An account at the top has no totalling account above it. Its field is then written
        // empty, and Codigo_da_Conta is not called with an empty code.
        const QString superior = Plano_.Exigir(linha.ID_Conta_Contabil).Totalizadora;
        // Kept in a public member, so after the loop it holds the level of the last account
        // written.
        Nivel_Conta_Contabil = Plano_.Nivel(linha.ID_Conta_Contabil);
        // The description is cut to 60 characters first and loses its accents afterwards. The
        // first field is the same constant for each account.
        Arquivo.Escrever_Registro(QStringLiteral("I050"), {QStringLiteral("01012007"), natureza, tipo, QString::number(Nivel_Conta_Contabil),
                                                           Ecd::Codigo_da_Conta(linha.ID_Conta_Contabil),
                                                           superior.isEmpty() ? QString() : Ecd::Codigo_da_Conta(superior),
                                                           Remover_Acentos(linha.Descricao_Conta_Contabil.left(60))});
        // Other kinds end here: only an account of kind "A" can have an I051 line below its I050.
        if (tipo != QLatin1String("A"))
            continue;
        // Runs once per account of kind "A" and looks at the current company only. The inner join
        // gives no row when that company has no CT_Parametro record, and then no I051 is written.
        Reabrir_Tabela(cdsCT_Plano_Conta_Referencial, QStringLiteral("Select RTrim(A.ECD_COD_CTA_REF) as ECD_COD_CTA_REF  From CT_Plano_Conta A"
                                                                     "  Inner Join CT_Parametro P On P.ID_Empresa = A.ID_Empresa"
                                                                     "  Where A.ID_Empresa = %1    and A.ID_Conta_Contabil = %2")
                                                          .arg(empresa, vx::sqlText(linha.ID_Conta_Contabil)));
        if (!cdsCT_Plano_Conta_Referencial.isEmpty())
            Arquivo.Escrever_Registro(QStringLiteral("I051"), {QStringLiteral("10"), Centro_Custo_,
                                                               Campo_Texto(cdsCT_Plano_Conta_Referencial, "ECD_COD_CTA_REF").trimmed()});
    }
    cdsCT_Plano_Conta_Referencial.close();

    Abrir_Centros_Custo_Gerais(cdsPG_Centro_Custo, Lista_Empresas);
    // Each cost centre is dated with the start of the period, because the line has a date as its
    // first field.
    for (cdsPG_Centro_Custo.first(); !cdsPG_Centro_Custo.eof(); cdsPG_Centro_Custo.next())
        Arquivo.Escrever_Registro(QStringLiteral("I100"), {inicio, Remover_Acentos(Campo_Texto(cdsPG_Centro_Custo, "Codigo_Centro_Custo")).trimmed(),
                                                           Campo_Texto(cdsPG_Centro_Custo, "Descricao_CC").trimmed()});
    cdsPG_Centro_Custo.close();

    Arquivo.Escrever_Registro(QStringLiteral("I150"), {inicio, fim});
    // A second pass over the same rows, now for balances. It is separate from the first because
    // the I155 lines must follow I150, after the whole chart and the cost centres.
    for (const Linha_Balancete &linha : RxMDBalancete_Patrimonial) {
        if (Tipo(linha) != QLatin1String("A") || sem_saldos(Natureza(linha)))
            continue;
        // This is the C or D of the chart, not the kind tested above. Saldos_I155 receives it
        // along with the balances, so any other value stops the run and names the account.
        const QString tipo = Plano_.Exigir(linha.ID_Conta_Contabil).Tipo;
        if (tipo != QLatin1String("C") && tipo != QLatin1String("D"))
            Interromper_Arquivo(QStringLiteral("A conta contábil %1 não é de tipo C ou D; corrija o Plano de Contas.").arg(linha.ID_Conta_Contabil));
        // The list returned by Saldos_I155 is appended to the two leading fields to make up the
        // full line.
        Arquivo.Escrever_Registro(QStringLiteral("I155"), QStringList{Ecd::Codigo_da_Conta(linha.ID_Conta_Contabil), Centro_Custo_}
                                                              + Ecd::Saldos_I155(tipo, linha.Saldo_Inicial, linha.Total_de_Debitos, linha.Total_de_Creditos));
    }

    // The result accounts' balances before closing, from the closing entries (batch 7).
    Arquivo.Escrever_Registro(QStringLiteral("I350"), {fim});
    // Adds up the closing entries per account as debits less credits. The profit and loss accounts
    // are left out because block M reports them in M030. IsNull(..., '') matters there: comparing
    // with a null parameter would be unknown in SQL and would drop every row. The left joins keep
    // the entries of a company without parameters or a general cost centre, with '0' as the cost
    // centre code.
    Reabrir_Tabela(cdsLancamento_Contabil,
                   QStringLiteral("Select L.ID_Conta_Contabil, D.ECD_COD_CTA_REF as ID_Conta_Contabil_Referenciada,"
                                  " IsNull(C.Codigo_Centro_Custo, '0') as Codigo_Centro_Custo,"
                                  " Sum(IsNull(L.Valor_Debito, 0)) - Sum(IsNull(L.Valor_Credito, 0)) as Saldo_Anterior  From CT_Lancamento L"
                                  "  Inner Join CT_Plano_Conta D On D.ID_Empresa = L.ID_Empresa and D.ID_Conta_Contabil = L.ID_Conta_Contabil"
                                  "  Left Join CT_Parametro P On P.ID_Empresa = L.ID_Empresa"
                                  "  Left Join PG_Centro_Custo C On C.ID_Centro_Custo = P.ID_Centro_Custo_Geral"
                                  "  Where L.ID_Empresa In (%1)    and L.Data_do_Lancamento >= %2    and L.Data_do_Lancamento <= %3    and L.ID_Lote = 7"
                                  "    and L.ID_Conta_Contabil <> IsNull(P.ID_CContabil_Lucros_do_Exercicio, '')"
                                  "    and L.ID_Conta_Contabil <> IsNull(P.ID_CContabil_Prejuizos_do_Exercicio, '')"
                                  "  Group By L.ID_Conta_Contabil, D.ECD_COD_CTA_REF, IsNull(C.Codigo_Centro_Custo, '0')"
                                  "  Order By L.ID_Conta_Contabil, D.ECD_COD_CTA_REF, IsNull(C.Codigo_Centro_Custo, '0')")
                       .arg(Lista_Empresas, vx::sqlDate(Periodo_Inicial), vx::sqlPeriodEnd(Periodo_Final)));
    for (cdsLancamento_Contabil.first(); !cdsLancamento_Contabil.eof(); cdsLancamento_Contabil.next()) {
        // A closing entry reverses the balance it clears. An account closed by a debit of 1000.00
        // gives 1000.00 here, so it had a credit balance and is marked C. One closed by a credit
        // of 300.00 gives -300.00, written as 300.00 with D. Zero is marked C.
        const vx::Decimal saldo = Campo_Valor(cdsLancamento_Contabil, "Saldo_Anterior");
        const QString valor = Arquivo_SPED::Valor(saldo.abs()), indicador = indicador_do_encerramento(saldo);
        Arquivo.Escrever_Registro(QStringLiteral("I355"), {Ecd::Codigo_da_Conta(Campo_Texto(cdsLancamento_Contabil, "ID_Conta_Contabil")),
                                                           Campo_Texto(cdsLancamento_Contabil, "Codigo_Centro_Custo").trimmed(), valor, indicador});
        // A referential code is compared with the official table: no blanks around it.
        const QString referencial = Campo_Texto(cdsLancamento_Contabil, "ID_Conta_Contabil_Referenciada").trimmed();
        // An account without a referential code has just its I355 line; otherwise I356 repeats the
        // same value and indicator under that code.
        if (!referencial.isEmpty())
            Arquivo.Escrever_Registro(QStringLiteral("I356"), {referencial, valor, indicador});
    }
    cdsLancamento_Contabil.close();
    Encerrar_Bloco(Arquivo, QLatin1Char('I'));
}

// ---- Block J: the signatories

void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Escrever_Bloco_J(Arquivo_SPED &Arquivo)
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const auto limpo = [](const QString &t) { return Remover_Acentos(t).trimmed(); };
    Arquivo.Escrever_Registro(QStringLiteral("J001"), {QStringLiteral("0")});
    // The row comes back as a list in the order of the Select: 0 is the name, 1 the CPF, 2 the
    // CRC. Keep both in step when a column is added. A company without a parameter row has no
    // accountant to sign, and the run stops.
    const QStringList contador = Select_Generico_Linha_SCT(
        QStringLiteral("Select Contabilista_Nome, Contabilista_CPF, Contabilista_CRC  From CT_Parametro  Where ID_Empresa = ") + empresa);
    if (contador.isEmpty())
        Interromper_Arquivo(QStringLiteral("Dados do Contabilista não informados nos Parâmetros da Contabilidade!"));
    Arquivo.Escrever_Registro(QStringLiteral("J930"), {contador.value(0).trimmed(), limpo(contador.value(1)), QStringLiteral("Contador"),
                                                       QStringLiteral("900"), limpo(contador.value(2))});
    const QStringList diretor =
        Select_Generico_Linha_SCT(QStringLiteral("Select Nome_do_Socio_Responsavel, CPF_do_Socio_Responsavel  From PG_Empresa  Where ID_Empresa = ")
                                  + empresa);
    // The accountant's line has the CRC in the last field; the director has none, so the field is
    // written empty to hold its place. QStringList::value gives an empty text for a position that
    // does not exist.
    Arquivo.Escrever_Registro(QStringLiteral("J930"),
                              {diretor.value(0).trimmed(), limpo(diretor.value(1)), QStringLiteral("Diretor"), QStringLiteral("203"), QString()});
    Encerrar_Bloco(Arquivo, QLatin1Char('J'));
}

// ---- Block M: the declaration's parameters, the opening balances and the period's result

void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Escrever_Bloco_M(Arquivo_SPED &Arquivo)
{
    Arquivo.Escrever_Registro(QStringLiteral("M001"), {QStringLiteral("0")});
    // Takes the values copied at the click, not the controls. The empty strings hold the places of
    // fields that this file does not fill.
    Arquivo.Escrever_Registro(QStringLiteral("M020"), {Codigo_Qualificacao, Tipo_Escrituracao, Numero_Recibo_Anterior, QString(), QString(), QString(),
                                                       QStringLiteral("A"), Forma_Tributacao, QString(), QString()});
    // Uses the same filter as the I155 loop, so the accounts with an M025 line are those with an
    // I155 line.
    for (const Linha_Balancete &linha : RxMDBalancete_Patrimonial) {
        if (Tipo(linha) != QLatin1String("A") || sem_saldos(Natureza(linha)))
            continue;
        const QString tipo = Plano_.Exigir(linha.ID_Conta_Contabil).Tipo;
        // Unlike I051, this looks in all the companies of the group. The same account can exist in
        // several of them, and ordering by company number keeps the choice of the first row steady
        // between runs.
        const QString referencial = Select_Generico_Valor_SCT(QStringLiteral("Select ECD_COD_CTA_REF  From CT_Plano_Conta"
                                                                             "  Where ID_Empresa In (%1)    and ID_Conta_Contabil = %2"
                                                                             "  Order By ID_Empresa")
                                                                  .arg(Lista_Empresas, vx::sqlText(linha.ID_Conta_Contabil)))
                                        .trimmed();
        // The value is written without its sign; the side goes into the indicator, worked out from
        // the account's C or D and the signed balance.
        const QString saldo = Arquivo_SPED::Valor(linha.Saldo_Inicial.abs()), indicador = Ecd::Indicador_do_Saldo(tipo, linha.Saldo_Inicial);
        // The opening balance and its indicator fill both pairs of fields at the end of the line.
        Arquivo.Escrever_Registro(QStringLiteral("M025"),
                                  {Ecd::Codigo_da_Conta(linha.ID_Conta_Contabil), Centro_Custo_, referencial, saldo, indicador, saldo, indicador});
    }
    // The period's result: what the closing entries take to the profit and loss accounts.
    Reabrir_Tabela(cdsLancamento_Contabil,
                   QStringLiteral("Select IsNull(Sum(IsNull(L.Valor_Credito, 0)) - Sum(IsNull(L.Valor_Debito, 0)), 0) as Resultado_Final"
                                  "  From CT_Lancamento L  Inner Join CT_Parametro P On P.ID_Empresa = L.ID_Empresa"
                                  "  Where L.ID_Empresa In (%1)    and L.Data_do_Lancamento >= %2    and L.Data_do_Lancamento <= %3    and L.ID_Lote = 7"
                                  "    and (L.ID_Conta_Contabil = P.ID_CContabil_Lucros_do_Exercicio or L.ID_Conta_Contabil = P.ID_CContabil_Prejuizos_do_Exercicio)")
                       .arg(Lista_Empresas, vx::sqlDate(Periodo_Inicial), vx::sqlPeriodEnd(Periodo_Final)));
    // Here it is credits less debits, the opposite of block I, because these accounts receive the
    // result instead of being cleared. A profit of 700.00 credited to its account gives 700.00 and
    // C; a loss of 200.00 debited gives -200.00, written as 200.00 with D. With no closing entries
    // the outer IsNull gives 0, marked C.
    const vx::Decimal resultado = cdsLancamento_Contabil.isEmpty() ? vx::Decimal() : Campo_Valor(cdsLancamento_Contabil, "Resultado_Final");
    cdsLancamento_Contabil.close();
    Arquivo.Escrever_Registro(QStringLiteral("M030"),
                              {QStringLiteral("A00"), Arquivo_SPED::Valor(resultado.abs()), resultado.isNegative() ? QStringLiteral("D") : QStringLiteral("C")});
    Encerrar_Bloco(Arquivo, QLatin1Char('M'));
}

// ---- Block 9: the count of each register type, the block's and the file's lines

void TfrmCT_Escrituracao_Contabil_Digital_FCONT::Escrever_Bloco_9(Arquivo_SPED &Arquivo)
{
    // Written before the counts are read, so that 9001 is already included. With it and the 32
    // lines of 9900 the block has 33 lines, and 9990 reports 35.
    Arquivo.Escrever_Registro(QStringLiteral("9001"), {QStringLiteral("0")});
    const QStringList &tipos = Registros_Bloco_9();
    for (const QString &tipo : tipos) {
        // Right for the registers already complete. The three replaced below are not: the 9900
        // lines are still being written, and 9990 and 9999 come after the loop. Their final counts
        // are known in advance, being one 9900 line per listed type and one line each for the
        // other two.
        int quantidade = Arquivo.Total_Registro(tipo);
        if (tipo == QLatin1String("9900"))
            quantidade = int(tipos.size());
        else if (tipo == QLatin1String("9990") || tipo == QLatin1String("9999"))
            quantidade = 1;
        Arquivo.Escrever_Registro(QStringLiteral("9900"), {tipo, Ecd::Contagem(quantidade)});
    }
    // The 9990 and 9999 lines still to come count in both.
    Arquivo.Escrever_Registro(QStringLiteral("9990"), {Ecd::Contagem(Arquivo.Total_Linhas_Bloco(QLatin1Char('9')) + 2)});
    // The 9990 line is counted by now, so only this line itself is added: after 200 lines it
    // reports 201.
    Arquivo.Escrever_Registro(QStringLiteral("9999"), {Ecd::Contagem(Arquivo.Total_Linhas() + 1)});
}

// Enters the form in the window registry under its class name as text; renaming the class does not
// change that string.
void registerWindows_UfrmCT_Escrituracao_Contabil_Digital_FCONT()
{
    vx::registerWindow<TfrmCT_Escrituracao_Contabil_Digital_FCONT>(QStringLiteral("TfrmCT_Escrituracao_Contabil_Digital_FCONT"));
}
