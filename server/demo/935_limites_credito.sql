-- Customers for the credit-limit lists and the business-volume declarations, one per mix of
-- limits: Trefilados Ômega with the board's limit only (absent from the insurer's list),
-- Estampados Zeta with a CNPJ beginning with zeros and an insurer limit, Laminados Kappa refused
-- by the insurer. Metalúrgica Gama (290/440) is the root in two companies with different limits,
-- the head office's own third party (3001) the company of the system. Estampados Zeta has an
-- approved sales order still open (status 9); their invoices and titles of last month depend on
-- the day (Planilhas_DVN_Demo.cpp).
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual,
                         EMail, DDD_Comercial, Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio,
                         Cliente_de_Programacao, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento,
                         Bloqueado_Venda, Bloqueado_Producao, Limite_de_Credito, Limite_de_Credito_Diretoria, Limite_de_Credito_Seguradora,
                         Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (93501, 1, 'Trefilados Ômega', 'Trefilados Ômega Ltda', '77889911000146', 'J', '635778899110', 'compras@omega.example', '11',
        '43556600', 'Rua do Arame', 410, 'Jardim Industrial', '09720000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'N',
        0, 40000.00, 0, 'N', 'nfe@omega.example'),
       (93502, 1, 'Estampados Zeta', 'Estampados Zeta Indústria Ltda', '00123456000149', 'J', '635001234560', 'compras@zeta.example',
        '11', '43557700', 'Avenida das Prensas', 95, 'Centro', '09110000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'N',
        50000.00, 0, 60000.00, 'N', 'nfe@zeta.example'),
       (93503, 1, 'Laminados Kappa', 'Laminados Kappa S.A.', '66112233000194', 'J', '244661122339', 'compras@kappa.example', '19',
        '32108800', 'Rua das Chapas', 1200, 'Jardim Ipaussurama', '13060100', 55, 35, 3509502, 'N', 1, 'N', 'N', 'S', 'N',
        30000.00, 0, 0, 'S', 'nfe@kappa.example');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (93501, 1), (93502, 1), (93503, 1);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda,
                       Liberado_para_Expedicao, ID_Origem_Compra)
VALUES (93501, 1, 93502, 93502, 1, 1, '2026-12-01 10:00:00', 1, 15000, 1, 1, 'ZT-0458', 'Aprovado, aguardando a produção', 9, 0, 1,
        'N', 1);
