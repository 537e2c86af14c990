/*
 * Builds the select that lists the titles a remittance batch may take, and then checks the rows
 * the user picked from that list. Rules about the batch, its account and the company are read by
 * small selects whose text replies become integers, with 0 standing for no value. The select
 * combines those rules with the typed filters. Verificar_Titulos_Escolhidos then applies the
 * checks that the select leaves out and composes the insert command for the rows that pass.
 * Nothing is cached between calls, and the current company comes from frmMain except where a
 * parameter carries it.
 */
#include "client/finance/Filtro_de_Titulos_do_Bordero.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"
#include "platform/widgets/WindowRegistry.h"

#include <QVariant>
#include <QWidget>

namespace {

// A blank or non-numeric reply becomes 0, so callers read 0 as no row or no value.
int inteiro(const QString &valor) { return int(vx::strToIntDef(valor.trimmed(), 0)); }

// The group of the batch's account, read through the batch.
int grupo_da_conta_do_bordero(int ID_Bordero)
{
    // If the batch or its account has no match the result is 0, which is none of the groups tested
    // below, so the account is handled as one that has a remittance file.
    return inteiro(Select_Generico_Valor_SFI(QStringLiteral("Select C.ID_Conta_Grupo From FI_Bordero A, FI_Conta B, FI_Conta_Grupo C"
                                                            " Where A.ID_Bordero = %1 And B.ID_Empresa = A.ID_Empresa And B.ID_Conta = A.ID_Conta"
                                                            " And C.ID_Conta_Grupo = B.ID_Conta_Grupo")
                                                 .arg(vx::sqlNumber(ID_Bordero))));
}

// A day counts only when both flags are 'S', the one for finance on the holiday and the one for
// the company on its link row.
bool feriado_financeiro(const QDate &dia)
{
    // The calendar is company 5's whatever the current company.
    return inteiro(Select_Generico_Valor_SFI(QStringLiteral("Select Count(*) From PG_Feriado A, PG_Feriado_Empresa B Where B.Feriado_Data = A.Feriado_Data"
                                                            " And B.ID_Empresa = 5 And B.Feriado_Aplicado_na_Empresa = 'S'"
                                                            " And A.Feriado_Aplicado_no_Financeiro = 'S' And A.Feriado_Data = %1")
                                                 .arg(vx::sqlDate(dia))))
           > 0;
}

QString sem_brancos_a_direita(QString t)
{
    // Only trailing blanks go; leading ones stay. This matches the RTrim put on the column in
    // Condicoes_dos_Filtros, so both sides compare in the same form.
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

bool especie_de_pagamento(int especie) { return especie == 5 || especie == 6; }

} // namespace

bool Verificar_Conta_Sem_Arquivo_Remessa(int ID_Bordero)
{
    // Read once into a local because each call to the helper costs a select.
    const int grupo = grupo_da_conta_do_bordero(ID_Bordero);
    return grupo == 9 || grupo == 10 || grupo == 11;
}

int Retornar_Especie_Banco_Layout(int ID_Bordero)
{
    return inteiro(Select_Generico_Valor_SFI(QStringLiteral("Select ID_Especie_Banco_Layout From FI_Bordero Where ID_Bordero = %1").arg(vx::sqlNumber(ID_Bordero))));
}

QDateTime Retornar_Dia_Util_Anterior()
{
    // On a Monday at 10:00 with no holidays, this steps over Sunday and Saturday and stops at
    // Friday 10:00.
    QDateTime dia = vx::now().addDays(-1);
    // Qt numbers Saturday 6 and Sunday 7, so one comparison covers the weekend. It comes first so
    // that the holiday select runs for weekdays only.
    while (dia.date().dayOfWeek() >= Qt::Saturday || feriado_financeiro(dia.date()))
        dia = dia.addDays(-1);
    return dia;
}

int Retornar_Dias_Minimos_Vencimento(int ID_Bordero)
{
    const int especie = Retornar_Especie_Banco_Layout(ID_Bordero);
    // The result is negative because callers add it to today: on a Monday whose previous business
    // day is Friday it is -3, which lets titles due since Friday into the batch.
    if (especie == 3 || especie_de_pagamento(especie))
        return -int(Retornar_Dia_Util_Anterior().daysTo(vx::now()));
    return inteiro(Select_Generico_Valor_SFI(
        QStringLiteral("Select Dias_Minimos_para_Bordero From FI_Parametro Where ID_Empresa = %1").arg(vx::sqlNumber(frmMain->Empresa_Atual))));
}

int Retornar_Terceiro_do_Titulo(int ID_Titulo)
{
    return inteiro(Select_Generico_Valor_SFI(QStringLiteral("Select ID_Terceiro From FI_Titulo Where ID_Titulo = %1").arg(vx::sqlNumber(ID_Titulo))));
}

int Retornar_Terceiro_do_Bordero(int ID_Bordero)
{
    // The inner Min picks the batch's lowest item id. The outer Min keeps the reply to a single
    // value even when the batch is empty.
    return inteiro(Select_Generico_Valor_SFI(QStringLiteral("Select Min(B.ID_Terceiro) From FI_Bordero_Item A, FI_Titulo B Where A.ID_Bordero = %1"
                                                            " And B.ID_Titulo = A.ID_Titulo And A.ID_Bordero_Item = (Select Min(C.ID_Bordero_Item)"
                                                            " From FI_Bordero_Item C Where C.ID_Bordero = A.ID_Bordero)")
                                                 .arg(vx::sqlNumber(ID_Bordero))));
}

// With no stored limit the result is zero, and the strict comparison in
// Verificar_Titulos_Escolhidos then refuses every title of zero value or more.
vx::Decimal Retornar_Valor_Maximo_Pagamento()
{
    // Decimal 18,2: read with its cents.
    return vx::replyDecimal(Select_Generico_Valor_SFI(QStringLiteral("Select Vlr_Max_Titulo_CP_PgtoEletronico From FI_Parametro Where ID_Empresa = %1")
                                                          .arg(vx::sqlNumber(frmMain->Empresa_Atual))))
        .value_or(vx::Decimal());
}

bool Verificar_Tamanho_Nome_Endereco(const Bordero_do_Filtro &bordero, int ID_Titulo)
{
    // These batches leave before the larger select, since their rows are not measured against the
    // layout.
    if (especie_de_pagamento(bordero.ID_Especie_Banco_Layout) || Verificar_Conta_Sem_Arquivo_Remessa(bordero.ID_Bordero))
        return false;
    // A width counts both end positions, so an item from 41 to 80 is 40 wide. The three arguments
    // fill %1 to %3 and leave %4 open, which lets the same text serve item 12 (name) and item 13
    // (address) below.
    const QString largura = QStringLiteral(
                                "(Select Max(L.Posicao_Final - L.Posicao_Inicial + 1) From FI_Banco_Layout K, FI_Banco_Layout_Item L, FI_Conta M"
                                " Where M.ID_Empresa = %1 And M.ID_Conta = %2 And K.Numero_Registro_Banco = M.Numero_Registro_Banco"
                                " And K.ID_Especie_Banco_Layout = %3 And K.Remessa_ou_Retorno = 'REM' And L.ID_Banco_Layout = K.ID_Banco_Layout"
                                " And L.ID_Tipo_Layout = 2 And L.ID_Layout_Conteudo = %4)")
                                .arg(vx::sqlNumber(bordero.ID_Empresa_Bordero), vx::sqlNumber(bordero.ID_Conta_Bordero),
                                     vx::sqlNumber(bordero.ID_Especie_Banco_Layout));
    // Columns 0 and 1 are the lengths of the name and the address, 2 and 3 the widths allowed for
    // them. The address is measured as it is joined, with ', ' and the number when there is one:
    // 'Rua A' with number 12 counts 9 characters. Collection data replaces the third party's own
    // field by field, wherever it is not null.
    const QStringList linha = Select_Generico_Linha_SFI(
        QStringLiteral("Select Len(G.Razao_Social),"
                       " Len(IsNull(I.Endereco_Cobranca, G.Endereco) + Case When IsNull(I.Numero_Cobranca, G.Numero) Is Null Then ''"
                       " Else ', ' + Cast(IsNull(I.Numero_Cobranca, G.Numero) As Varchar(6)) End), %2, %3"
                       " From FI_Titulo A Inner Join PG_Terceiro G On G.ID_Terceiro = IsNull(A.ID_Terceiro_Cobranca, A.ID_Terceiro)"
                       " Left Join PG_Terceiro_Cobranca I On I.ID_Terceiro = G.ID_Terceiro Where A.ID_Titulo = %1")
            .arg(vx::sqlNumber(ID_Titulo), largura.arg(12), largura.arg(13)));
    if (linha.size() < 4)
        return false;
    // A layout without item 12 or 13 gives a width of 0, so any text of some length is then too
    // long. A text exactly as long as its item passes.
    return inteiro(linha[0]) > inteiro(linha[2]) || inteiro(linha[1]) > inteiro(linha[3]);
}

QString Escolher_Terceiro_do_Filtro(QWidget *Dono, QString &Razao_Social)
{
    int escolhido = 0;
    Razao_Social.clear();
    // The first callback prepares the search window, the second copies its choice into locals of
    // this function. Both results are used right after open, so the second callback must have run
    // by the time open returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono, [](QWidget &j) { j.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toInt();
            Razao_Social = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // The name is cleared again because the window may hand back a name without a valid id, and
    // the caller must not show a third party that does not filter.
    if (escolhido <= 0) {
        Razao_Social.clear();
        return {};
    }
    return Select_Generico_Valor_Geral(QStringLiteral("Select CNPJ_CPF From PG_Terceiro Where ID_Terceiro = %1").arg(vx::sqlNumber(qint64(escolhido))));
}

// The alias A for the title is fixed, while T names the payer's table in the caller's select. The
// list is empty when nothing was typed. The municipality and the portfolio filter are not handled
// here; Sentenca_dos_Titulos_do_Bordero adds them itself.
QStringList Condicoes_dos_Filtros(const Filtros_do_Bordero &f, const QString &T)
{
    QStringList onde;
    if (!f.Numero_Titulo.trimmed().isEmpty())
        onde << QStringLiteral("A.FI_Numero_Titulo = %1").arg(vx::sqlText(f.Numero_Titulo.trimmed()));
    if (!f.Parcela.trimmed().isEmpty())
        onde << QStringLiteral("A.FI_Parcela_Titulo = %1").arg(vx::sqlText(f.Parcela.trimmed()));
    if (!f.CNPJ_CPF_do_Terceiro.isEmpty())
        onde << QStringLiteral("RTrim(%1.CNPJ_CPF) = %2").arg(T, vx::sqlText(sem_brancos_a_direita(f.CNPJ_CPF_do_Terceiro)));
    if (f.Vencimento_Inicial.isValid())
        onde << QStringLiteral("A.Data_Vencimento >= %1").arg(vx::sqlDate(f.Vencimento_Inicial));
    if (f.Vencimento_Final.isValid())
        onde << QStringLiteral("A.Data_Vencimento <= %1").arg(vx::sqlPeriodEnd(f.Vencimento_Final));
    if (f.Emissao_Inicial.isValid())
        onde << QStringLiteral("A.Data_Emissao >= %1").arg(vx::sqlDate(f.Emissao_Inicial));
    if (f.Emissao_Final.isValid())
        onde << QStringLiteral("A.Data_Emissao <= %1").arg(vx::sqlPeriodEnd(f.Emissao_Final));
    if (f.ID_Pais > 0)
        onde << QStringLiteral("%1.ID_Pais = %2").arg(T, vx::sqlNumber(f.ID_Pais));
    if (f.Codigo_Estado > 0)
        onde << QStringLiteral("%1.Codigo_Estado = %2").arg(T, vx::sqlNumber(f.Codigo_Estado));
    return onde;
}

QString Sentenca_dos_Titulos_do_Bordero(const Bordero_do_Filtro &bordero, const Filtros_do_Bordero &f)
{
    // The species is read from the stored batch here, whereas the later checks take it from the
    // structure passed in. The two must agree for the list and the checks to follow the same
    // rules.
    const int especie_layout = Retornar_Especie_Banco_Layout(bordero.ID_Bordero);
    const bool sem_remessa = Verificar_Conta_Sem_Arquivo_Remessa(bordero.ID_Bordero);
    // These conditions hold for every batch. Companies are widened to the group of the current
    // one. A title already in a batch blocks only while that batch has status 1, so a title from a
    // batch in another status can be listed again. A null Nao_Transferir_para_Banco counts as 'N'.
    QStringList onde{
        QStringLiteral("D.ID_Empresa = A.ID_Empresa"),
        QStringLiteral("C.ID_Empresa = A.ID_Empresa_Conta And C.ID_Conta = A.ID_Conta And C.ID_Conta_Grupo = 1"),
        QStringLiteral("A.ID_Empresa In (Select G.ID_Empresa From PG_Empresa G Where G.ID_Empresa_Grupo = (Select H.ID_Empresa_Grupo From PG_Empresa H"
                       " Where H.ID_Empresa = %1))")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual)),
        QStringLiteral("A.ID_Especie_Titulo = %1").arg(vx::sqlNumber(bordero.ID_Especie_Titulo)),
        QStringLiteral("A.ID_Status_Titulo = 1 And A.ID_Troca Is Null And IsNull(A.Nao_Transferir_para_Banco, 'N') <> 'S'"),
        QStringLiteral("Not Exists (Select 1 From FI_Bordero_Item X, FI_Bordero Y Where X.ID_Titulo = A.ID_Titulo And Y.ID_Bordero = X.ID_Bordero"
                       " And Y.ID_Status_Bordero = 1)"),
    };
    // The three species split the titles by barcode so that no title is offered to two of them:
    // none for 3, a first digit other than 8 for 5, and 8 for 6. A null barcode fails the
    // comparison of species 5 as well, because comparing null is not true in SQL.
    if (especie_layout == 3)
        onde << QStringLiteral("A.Codigo_de_Barras_CPagar Is Null");
    else if (especie_layout == 5)
        onde << QStringLiteral("Left(A.Codigo_de_Barras_CPagar, 1) <> '8'");
    else if (especie_layout == 6)
        onde << QStringLiteral("Left(A.Codigo_de_Barras_CPagar, 1) = '8'");
    // A third party whose CNPJ root, the first 8 characters, has rows in PG_Terceiro_Banco_Bordero
    // may go only to the banks listed there. One without rows may go to any bank, hence the two
    // alternatives.
    if (bordero.ID_Especie_Titulo == 1 && !sem_remessa)
        onde << QStringLiteral("(Not Exists (Select 1 From PG_Terceiro_Banco_Bordero R Where R.Raiz_do_CNPJ = Left(B.CNPJ_CPF, 8))"
                               " Or Exists (Select 1 From PG_Terceiro_Banco_Bordero R, FI_Conta S Where R.Raiz_do_CNPJ = Left(B.CNPJ_CPF, 8)"
                               " And S.ID_Empresa = %1 And S.ID_Conta = %2 And R.Numero_Registro_Banco = S.Numero_Registro_Banco))")
                   .arg(vx::sqlNumber(bordero.ID_Empresa_Bordero), vx::sqlNumber(bordero.ID_Conta_Bordero));
    // The time of day is dropped, so a title due on the limit day itself is still listed.
    if (!sem_remessa)
        onde << QStringLiteral("A.Data_Vencimento >= %1").arg(vx::sqlDate(vx::now().addDays(Retornar_Dias_Minimos_Vencimento(bordero.ID_Bordero)).date()));
    onde << Condicoes_dos_Filtros(f, QStringLiteral("B"));
    if (f.Sem_Titulos_em_Carteira)
        onde << QStringLiteral("B.Titulos_Permanecem_em_Carteira = 'N'");
    // The municipality of the collection address when it has a country, else the third party's.
    const QString municipio = QStringLiteral(
        "Case When E.ID_Pais_Cobranca Is Not Null Then (Select M.Nome_Municipio From PG_Municipio M Where M.ID_Pais = E.ID_Pais_Cobranca"
        " And M.Codigo_Estado = E.Codigo_Estado_Cobranca And M.ID_Municipio = E.ID_Municipio_Cobranca) Else (Select M.Nome_Municipio"
        " From PG_Municipio M Where M.ID_Pais = B.ID_Pais And M.Codigo_Estado = B.Codigo_Estado And M.ID_Municipio = B.ID_Municipio) End");
    // The whole expression is repeated because a Where clause cannot use the column alias
    // Nome_Municipio.
    if (!f.Municipio.trimmed().isEmpty())
        onde << QStringLiteral("%1 like %2").arg(municipio, vx::padraoLike(f.Municipio.trimmed()));
    // Both texts go into a single arg call, which replaces in one pass. With chained calls, a
    // typed pattern such as '%2%' would be taken for a placeholder and break the select.
    return QStringLiteral("Select A.ID_Titulo, A.FI_Numero_Titulo, A.FI_Parcela_Titulo, A.Numero_Documento, A.Data_Emissao, A.Data_Vencimento,"
                          " B.Nome_Fantasia, A.Titulo_Valor, A.Titulo_Saldo, D.Nome_Fantasia_Empresa, B.Titulos_Permanecem_em_Carteira,"
                          " %1 As Nome_Municipio"
                          " From FI_Titulo A Inner Join PG_Terceiro B On B.ID_Terceiro = IsNull(A.ID_Terceiro_Cobranca, A.ID_Terceiro)"
                          " Left Join PG_Terceiro_Cobranca E On E.ID_Terceiro = B.ID_Terceiro Inner Join FI_Conta C On C.ID_Empresa = A.ID_Empresa_Conta"
                          " And C.ID_Conta = A.ID_Conta Inner Join PG_Empresa D On D.ID_Empresa = A.ID_Empresa Where %2")
        .arg(municipio, onde.join(QStringLiteral(" And ")));
}

QString Verificar_Vencimento_Inicial(int ID_Bordero, const QDate &inicio)
{
    if (!inicio.isValid() || Verificar_Conta_Sem_Arquivo_Remessa(ID_Bordero))
        return {};
    const int n = Retornar_Dias_Minimos_Vencimento(ID_Bordero);
    // The start is taken at midnight but now keeps its time. With a margin of 5 on the 1st at
    // 10:00 the limit is the 6th at 10:00, so a start on the 6th is refused and the 7th is the
    // first accepted.
    if (vx::now().addDays(n) <= QDateTime(inicio, QTime(0, 0)))
        return {};
    // A margin of zero or less looks back, so its sign is turned for the message.
    return n <= 0 ? QStringLiteral("Título a ser filtrado não pode estar a %1 dias da Data atual!").arg(-n)
                  : QStringLiteral("Título a ser filtrado não pode estar a menos de %1 dias do vencimento!").arg(n);
}

// Each row stops at its first failed check, so a row gives one message at most and the order of
// the checks decides which. The command takes the company from the parameter, not from frmMain.
Inclusao_de_Titulos Verificar_Titulos_Escolhidos(const Bordero_do_Filtro &bordero, int Empresa_Atual, const std::vector<Titulo_Escolhido> &escolhidos)
{
    Inclusao_de_Titulos r;
    // Counted once before the loop, since accepted rows are only gathered here and the batch does
    // not change meanwhile.
    const int itens = inteiro(Select_Generico_Valor_SFI(QStringLiteral("Select Count(*) From FI_Bordero_Item Where ID_Bordero = %1").arg(vx::sqlNumber(bordero.ID_Bordero))));
    int terceiro_do_bordero = itens > 0 ? Retornar_Terceiro_do_Bordero(bordero.ID_Bordero) : 0;
    const bool limitado = especie_de_pagamento(bordero.ID_Especie_Banco_Layout);
    const vx::Decimal limite = limitado ? Retornar_Valor_Maximo_Pagamento() : vx::Decimal();
    for (const Titulo_Escolhido &t : escolhidos) {
        const QString titulo = t.FI_Numero_Titulo + u'/' + t.FI_Parcela_Titulo;
        if (bordero.ID_Especie_Titulo == 1 && t.Titulos_Permanecem_em_Carteira == u"S") {
            r.Mensagens << QStringLiteral("Segundo parâmetro no Terceiro, o título %1 deve permanecer em Carteira!").arg(titulo);
            continue;
        }
        if (Verificar_Tamanho_Nome_Endereco(bordero, t.ID_Titulo)) {
            r.Mensagens << QStringLiteral("Título %1 não pode ser remetido, \nRazão Social ou Endereço excedem tamanho \ndefinido no Layout Bancário").arg(titulo);
            continue;
        }
        if (bordero.ID_Especie_Titulo == 5) {
            const int terceiro = Retornar_Terceiro_do_Titulo(t.ID_Titulo);
            // In an empty batch the third party is settled by the first accepted title, not the
            // first one examined. With titles of third parties 7, 9 and 9, if the first is refused
            // by the value limit below, 9 takes over and both others are accepted.
            if (itens == 0 && r.Aceitos.isEmpty())
                terceiro_do_bordero = terceiro;
            if (terceiro != terceiro_do_bordero) {
                r.Mensagens << QStringLiteral("Bordero de Titulos à Pagar não permite a seleção de títulos de diversos Terceiros, Verifique!");
                continue;
            }
        }
        // The limit itself is already refused, which is why the message shows one cent less: with
        // a limit of 5000.00, a title of 4999.99 passes and the message names 4999.99 as the
        // highest value.
        if (limitado && !(limite > t.Titulo_Valor)) {
            r.Mensagens << QStringLiteral("Título %1 não pode ser remetido, \npois o valor  excede R$ %2")
                               .arg(titulo, vx::formatFloat(QStringLiteral("#####,##0.00"), limite - vx::Decimal::fromString(u"0.01")));
            continue;
        }
        r.Aceitos << t.ID_Titulo;
    }
    // Comando stays empty when nothing was accepted, so the caller can tell that there is nothing
    // to send.
    if (!r.Aceitos.isEmpty()) {
        QStringList ids;
        for (int id : r.Aceitos)
            ids << QString::number(id);
        r.Comando = QStringLiteral("<inserir_fi_bordero_item><id_empresa>%1</id_empresa><id_bordero>%2</id_bordero><id_dos_titulos>%3</id_dos_titulos>"
                                   "</inserir_fi_bordero_item>")
                        .arg(Empresa_Atual)
                        .arg(bordero.ID_Bordero)
                        .arg(ids.join(QStringLiteral(", ")));
    }
    return r;
}
