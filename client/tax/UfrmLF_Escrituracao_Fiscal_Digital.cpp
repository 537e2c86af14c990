#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Documentos.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/tax/Arquivo_SPED.h"

#include "platform/dataset/Field.h"
#include "platform/files/TextFileOutput.h"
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
    cdsLF_Mercadoria.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Mercadoria"));
    cdsPG_Unidade.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Unidade"));
    cdsPG_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));
    cdsNotas_Faltantes.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"));
    cdsLF_Apuracao.bind(frmMain->Conexao(), QStringLiteral("SLF"), QStringLiteral("dspLF_Apuracao"));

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

    Blocos = {&TfrmLF_Escrituracao_Fiscal_Digital::Escrever_Bloco_0};
}

bool TfrmLF_Escrituracao_Fiscal_Digital::Verificar_Parametros()
{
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
    if (cbDetalhar_Registros_de_Inventario->currentText().startsWith(QLatin1Char('S')) && cbMotivo_Inventario->currentText().isEmpty())
        return recusar(QStringLiteral("Obrigatório informar o Motivo do Inventário!"), cbMotivo_Inventario);

    const QDate inicio = edtPeriodo_Inicial->date();
    // An empty code counts as missing, as a null one.
    const QString semCodigo = Select_Generico_Valor_SLF(
        QStringLiteral("Select Count(*)  From LF_Apuracao  Where Ano = %1    and Mes = %2    and ID_Empresa = %3"
                       "    and ID_Tipo_Apuracao in (1, 3)    and (IsNull(Codigo_Receita_Obrigacao_ICMS, '') = ''"
                       "     or (Total_Debitos_FCP > 0 and IsNull(Codigo_Receita_Obrigacao_FCP, '') = ''))")
            .arg(inicio.year())
            .arg(inicio.month())
            .arg(frmMain->Empresa_Atual));
    if (Converter_Texto_em_Variant(semCodigo).toLongLong() > 0)
        return recusar(QStringLiteral("Não foram preenchidos todos os códigos receita obrigação nas apurações. Verifique!"));

    const std::optional<QString> vencimento =
        vx::inputBox(QStringLiteral("Data Vencimento ICMS"), QStringLiteral("Informe a Data de Vencimento do ICMS"), QStringLiteral("  /  /    "));
    const QDate data = vencimento ? QDate::fromString(vencimento->trimmed(), QStringLiteral("dd/MM/yyyy")) : QDate();
    if (!data.isValid())
        return recusar(QStringLiteral("Obrigatório informar a Data de Vencimento do ICMS"));
    Data_Vencimento_ICMS = data;

    Reabrir_Tabela(cdsNotas_Faltantes, Sentenca_Notas_Faltantes());
    if (cdsNotas_Faltantes.recordCount() > 0) {
        QStringList numeros;
        for (cdsNotas_Faltantes.first(); !cdsNotas_Faltantes.eof(); cdsNotas_Faltantes.next())
            numeros << inteiro(cdsNotas_Faltantes, "NF_Faltante");
        return recusar(QStringLiteral("Verificar Notas Fiscais Inexistentes: \n") + numeros.join(QStringLiteral(", ")));
    }
    return true;
}

void TfrmLF_Escrituracao_Fiscal_Digital::btnProcessarClick()
{
    if (!vx::confirm(QStringLiteral("Confirma o processamento com os parâmetros informados ?")))
        return;
    if (!Verificar_Parametros())
        return;
    const QString nome = fneArquivo_a_Ser_Gerado->text().trimmed();
    try {
        Gerar_Arquivo(QDir::fromNativeSeparators(nome));
    } catch (...) {
        // The wait window is hidden and the temporary file gone by now; the window stays open.
        vx::warning(vx::currentExceptionText());
        return;
    }
    vx::information(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso"));
    accept();
}

void TfrmLF_Escrituracao_Fiscal_Digital::Gerar_Arquivo(const QString &Caminho)
{
    Mensagem_Aguarde aguarde;
    Finalidade = cboxFinalidade_do_Arquivo->currentText().left(1);
    Perfil = cboxPerfil_Apresentacao_Arquivo_Fiscal->currentText().mid(7, 1);
    Atividade = cboxIndicador_Tipo_Atividade->currentText().left(1);
    Motivo_Inventario = cbMotivo_Inventario->currentText().left(2);
    Detalhar_Registros_de_Inventario = cbDetalhar_Registros_de_Inventario->currentText().startsWith(QLatin1Char('S'));
    Periodo_Inicial = edtPeriodo_Inicial->date();
    Periodo_Final = edtPeriodo_Final->date();
    Data_do_Estoque = QDate(Periodo_Inicial.year(), Periodo_Inicial.month(), 1).addMonths(-1);
    vx::TextFileOutput saida(Caminho);
    Arquivo_SPED arquivo(saida);
    Zeros_a_Esquerda_Produto = Arquivo_SPED::Zeros_a_Esquerda_Produto(Periodo_Inicial);
    Versao_do_Layout = Arquivo_SPED::Versao_do_Layout(Periodo_Inicial);
    for (Escritor_Bloco bloco : Blocos)
        (this->*bloco)(arquivo);
    saida.commit();
}

// ---- Block 0: opening, company, accountant, participants and units

QStringList TfrmLF_Escrituracao_Fiscal_Digital::Campos_0005(const QStringList &Terceiro)
{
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
    const QString pessoa = texto(P, "Tipo_de_Pessoa").trimmed().toUpper();
    const QString documento = Remover_Acentos(texto(P, "CNPJ_CPF"));
    const QString ie = texto(P, "Inscricao_Estadual").trimmed().toUpper();
    const bool isento = ie == QLatin1String("ISENTO") || ie == QLatin1String("ISENTA");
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

QString TfrmLF_Escrituracao_Fiscal_Digital::Coluna_Cod_Part(const QString &Terceiro)
{
    return QStringLiteral("Case When IsNull(%1.CNPJ_CPF, '') = '' Then Cast(%1.ID_Terceiro As VarChar(15)) Else %1.CNPJ_CPF End").arg(Terceiro);
}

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

QString TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Participantes() const
{
    const QString empresa = QString::number(frmMain->Empresa_Atual);
    const QString de = vx::sqlDate(Periodo_Inicial), ate = vx::sqlPeriodEnd(Periodo_Final), estoque = vx::sqlDate(Data_do_Estoque);
    QStringList partes;
    partes << QStringLiteral("Select L.ID_Terceiro From LF_Mercadoria L  Where L.ID_Empresa = %1    and L.ID_Status_Mercadoria <> 3"
                             "    and L.Data_de_Entrada_ou_Saida >= %2    and L.Data_de_Entrada_ou_Saida <= %3"
                             "    and not exists (Select 1 From FA_Nota_Fiscal N Where N.ID_Empresa = L.ID_Empresa"
                             " and Cast(N.ID_Serie As VarChar(5)) = L.Serie_Documento and N.ID_Nota_Fiscal = L.Numero_Documento"
                             " and N.Nota_Fiscal_de_Entrada = 'S')")
                  .arg(empresa, de, ate);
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
    partes << QStringLiteral("Select IsNull(R.ID_Terceiro, IsNull(N.ID_Terceiro, F.ID_Terceiro)) From LF_Apuracao_Item I"
                             "  Inner Join LF_Apuracao A On A.ID_LF_Apuracao = I.ID_LF_Apuracao"
                             "  Left Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
                             "  Left Join FA_Nota_Fiscal N On N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                             "  Left Join FA_Nota_Fiscal F On F.ID_Serie = I.Filial_ID_Serie and F.ID_Nota_Fiscal = I.Filial_ID_Nota_Fiscal"
                             "  Where A.ID_Empresa = %1    and A.Ano = %2    and A.Mes = %3    and A.ID_Tipo_Apuracao = 1")
                  .arg(empresa)
                  .arg(Periodo_Inicial.year())
                  .arg(Periodo_Inicial.month());
    // Foreign participants: no document, registration or town of Brazil.
    return QStringLiteral("Select %1 as Cod_Part, T.Razao_Social, P.Codigo_Pais_BACEN as Codigo_Pais,"
                          " Case When T.ID_Pais = 55 Then T.CNPJ_CPF Else '' End as CNPJ_CPF,"
                          " Case When T.ID_Pais = 55 Then T.Inscricao_Estadual Else '' End as Inscricao_Estadual,"
                          " Case When T.ID_Pais = 55 Then M.Codigo_Municipio_IBGE Else '9999999' End as Codigo_Municipio_IBGE,"
                          " IsNull(T.Nr_Inscricao_SUFRAMA, '') as Nr_Inscricao_SUFRAMA, T.Endereco, T.Numero,"
                          " IsNull(T.Complemento, '') as Complemento, T.Bairro, T.Tipo_de_Pessoa"
                          "  From PG_Terceiro T"
                          "  Left Join PG_Pais P On P.ID_Pais = T.ID_Pais"
                          "  Left Join PG_Municipio M On M.ID_Pais = T.ID_Pais and M.Codigo_Estado = T.Codigo_Estado and M.ID_Municipio = T.ID_Municipio"
                          "  Where T.ID_Terceiro in (%2)"
                          "  Order By Cod_Part")
        .arg(Coluna_Cod_Part(QStringLiteral("T")), partes.join(QStringLiteral("  Union  ")));
}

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
    partes << QStringLiteral("Select I.Codigo_Unidade From CO_Recebimento_Item I"
                             "  Inner Join CO_Recebimento R On R.ID_Recebimento = I.ID_Recebimento"
                             "  Where R.ID_Empresa = %1    and R.Data_Entrada_NF_Receb >= %2    and R.Data_Entrada_NF_Receb <= %3"
                             "    and R.ID_Status_Recebimento = 2")
                  .arg(empresa, de, ate);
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
    const int proprio = Retornar_Terceiro_Empresa_Atual();
    Arquivo.Escrever_Registro(QStringLiteral("0000"),
                              {Versao_do_Layout, Finalidade, Formatar_Data_DDMMAAAA(Periodo_Inicial), Formatar_Data_DDMMAAAA(Periodo_Final),
                               Remover_Acentos(Retornar_Razao_Social_Terceiro(proprio)), Retornar_CNPJ_Empresa(empresa).trimmed(), QString(),
                               Retornar_Sigla_Estado_Empresa_Atual(), Retornar_Inscricao_Estadual_Terceiro(proprio),
                               Retornar_Codigo_Municipio_IBGE_Terceiro(proprio), Retornar_Inscricao_Municipal_Terceiro(proprio).trimmed(),
                               Retornar_Inscricao_SUFRAMA_Terceiro(proprio).trimmed(), Perfil, Atividade});
    Arquivo.Escrever_Registro(QStringLiteral("0001"), {QStringLiteral("0")});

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
    for (cdsLF_Mercadoria.first(); !cdsLF_Mercadoria.eof(); cdsLF_Mercadoria.next())
        Arquivo.Escrever_Registro(QStringLiteral("0150"), Campos_0150(cdsLF_Mercadoria));

    Reabrir_Tabela(cdsPG_Unidade, Sentenca_Unidades());
    for (cdsPG_Unidade.first(); !cdsPG_Unidade.eof(); cdsPG_Unidade.next())
        Arquivo.Escrever_Registro(QStringLiteral("0190"), {texto(cdsPG_Unidade, "Codigo_Unidade"),
                                                           Remover_Acentos(texto(cdsPG_Unidade, "Descricao_Unidade"))});
}

void registerWindows_UfrmLF_Escrituracao_Fiscal_Digital()
{
    vx::registerWindow<TfrmLF_Escrituracao_Fiscal_Digital>(QStringLiteral("TfrmLF_Escrituracao_Fiscal_Digital"));
}
